-- Marks an admission's receivable under an account invoiced or not.
CREATE PROCEDURE sp_Velk_Update_Invoice_Status
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @Invoiced int
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkReceivable SET Invoiced = @Invoiced WHERE IDNum = @IDNum AND AccountNum = @AccountNum
END
