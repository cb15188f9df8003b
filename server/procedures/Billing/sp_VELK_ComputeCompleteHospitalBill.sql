-- What an admission or visit still owes on its hospital bill, the figure a collection letter
-- asks for: its hospital charges less every deduction (medicare, discounts, adjustments) and
-- every payment, doctors' fees left out. Every line of the number counts, whichever table it
-- stands in. No row for a number that is neither an admission nor a visit.
CREATE PROCEDURE sp_VELK_ComputeCompleteHospitalBill
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
       OR EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum)
        SELECT IsNull(Sum(HospitalAmount), 0) AS HospitalBillSummarized FROM vwVelkLedgerLines WHERE IDNum = @IDNum
END
