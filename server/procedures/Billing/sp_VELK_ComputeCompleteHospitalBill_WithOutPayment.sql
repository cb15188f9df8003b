-- The hospital bill of an admission or visit before its payments: the hospital charges
-- less the medicare share, doctors' fees and payments left out. No row for a number that
-- is neither an admission nor a visit.
CREATE PROCEDURE sp_VELK_ComputeCompleteHospitalBill_WithOutPayment
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
        SELECT dbo.fn_VELK_BillPart(@IDNum, 'I', 'H') - dbo.fn_VELK_BillPart(@IDNum, 'I', 'M') AS HospitalBillSummarized
    ELSE IF EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum)
        SELECT dbo.fn_VELK_BillPart(@IDNum, 'O', 'H') - dbo.fn_VELK_BillPart(@IDNum, 'O', 'M') AS HospitalBillSummarized
END
