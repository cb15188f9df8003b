-- The doctors' professional fees of an admission before any deduction. No row for a
-- number that is no admission.
CREATE PROCEDURE sp_VELK_ComputeConfinementMedicalFee_NoDeductions
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
        SELECT IsNull(Sum(FeeCharge), 0) AS MedicalFeeSummarized FROM vwVelkLedgerLines WHERE IDNum = @IDNum
END
