-- What an admission or visit still owes its doctors, the figure a collection letter asks
-- for: the professional fees less what was paid, discounted, withheld or otherwise credited
-- on them. No row for a number that is neither an admission nor a visit.
CREATE PROCEDURE sp_VELK_ComputeCompleteMedicalFee
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Patient_Data..tbPatient WHERE IDNum = @IDNum)
       OR EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum)
        SELECT IsNull(Sum(FeeAmount), 0) AS MedicalFeeSummarized FROM vwVelkLedgerLines WHERE IDNum = @IDNum
END
