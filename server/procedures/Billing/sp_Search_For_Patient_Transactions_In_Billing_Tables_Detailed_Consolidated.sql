-- An in-patient admission's lines with those of the out-patient visit consolidated into it.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_In_Billing_Tables_Detailed_Consolidated
    @IDNum varchar(10),
    @OPDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @OPDNum
    ORDER BY TransDate
END
