-- The charge lines posted under a reference number.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_In_Billing_Tables_Specific_RefNum
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE RefNum = @RefNum
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE RefNum = @RefNum
    ORDER BY TransDate
END
