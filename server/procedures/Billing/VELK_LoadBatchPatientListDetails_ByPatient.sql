-- One patient of the user's lump-sum batch, with the invoice it was billed under.
CREATE PROCEDURE VELK_LoadBatchPatientListDetails_ByPatient
    @UserID varchar(20),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, IsNull(PxName, '') AS PxName, IsNull(HospFee, 0) AS HospFee, IsNull(MedFee, 0) AS MedFee,
        InvoiceNum, IsNull(FP, 0) AS FP
    FROM tbVelkBatchPatientWork
    WHERE UserID = @UserID AND IDNum = @IDNum
END
