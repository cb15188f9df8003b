-- How a posted disbursement line of an admission or visit was made: DisbursementType "AR"
-- for a receivable disbursement (empty otherwise) and its ARTransDate, for the line of the
-- item and reference number given.
CREATE PROCEDURE sp_Velk_GetDisbursementType
    @IDNum varchar(10),
    @ItemID varchar(20),
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF IsNumeric(@IDNum) = 1
        SELECT TOP 1 IsNull(ARDisbursement, '') as DisbursementType, ARDisbursementDate as ARTransDate
        FROM tbBillDailyBill
        WHERE IDNum = @IDNum AND IsNull(ItemID, '') = IsNull(@ItemID, '') AND IsNull(RefNum, '') = IsNull(@RefNum, '')
        ORDER BY LineID
    ELSE
        SELECT TOP 1 IsNull(ARDisbursement, '') as DisbursementType, ARDisbursementDate as ARTransDate
        FROM tbBillOPDailyOut
        WHERE IDNum = @IDNum AND IsNull(ItemID, '') = IsNull(@ItemID, '') AND IsNull(RefNum, '') = IsNull(@RefNum, '')
        ORDER BY LineID
END
