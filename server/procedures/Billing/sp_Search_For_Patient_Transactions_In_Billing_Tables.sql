-- An admission's lines; sort type 2 by revenue centre, any other by day.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_In_Billing_Tables
    @IDNum varchar(10),
    @SortType int
AS
BEGIN
    SET NOCOUNT ON
    IF @SortType = 2
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum UNION ALL SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum ORDER BY RevenueID, TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum UNION ALL SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum ORDER BY TransDate
END
