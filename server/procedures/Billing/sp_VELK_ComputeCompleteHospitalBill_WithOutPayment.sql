-- The hospital bill of an admission or visit before its payments: the hospital charges less
-- the deductions (the medicare share, discounts and other adjustments), doctors' fees and
-- what was paid (with the tax withheld from a payment) left out. No row for a number that is
-- neither an admission nor a visit.
CREATE PROCEDURE sp_VELK_ComputeCompleteHospitalBill_WithOutPayment
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
       OR EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum)
        SELECT IsNull(Sum(HospitalCharge - CASE WHEN LineKind IN ('MEDICARE', 'DISCOUNT', 'ADJUSTMENT') THEN HospitalCredit ELSE 0 END), 0)
            AS HospitalBillSummarized
        FROM vwVelkLedgerLines WHERE IDNum = @IDNum
END
