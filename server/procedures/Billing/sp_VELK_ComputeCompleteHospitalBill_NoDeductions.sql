-- The hospital charges of an admission before any deduction (no discount, medicare or
-- payment taken off), doctors' fees left out. No row for a number that is no admission.
CREATE PROCEDURE sp_VELK_ComputeCompleteHospitalBill_NoDeductions
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
        SELECT IsNull(Sum(HospitalCharge), 0) AS HospitalBillSummarized FROM vwVelkLedgerLines WHERE IDNum = @IDNum
END
