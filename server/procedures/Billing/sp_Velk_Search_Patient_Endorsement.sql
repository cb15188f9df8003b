-- The endorsements of an admission.
CREATE PROCEDURE sp_Velk_Search_Patient_Endorsement
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkEndorsement WHERE IDNum = @IDNum ORDER BY InvoiceNum
END
