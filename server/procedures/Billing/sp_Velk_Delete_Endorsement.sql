-- Removes an endorsement of an admission and account.
CREATE PROCEDURE sp_Velk_Delete_Endorsement
    @InvoiceNum varchar(20),
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkEndorsement WHERE InvoiceNum = @InvoiceNum AND IDNum = @IDNum AND AccountNum = @AccountNum
END
