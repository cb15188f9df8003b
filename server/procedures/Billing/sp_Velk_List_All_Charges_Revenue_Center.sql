-- An admission's lines, by revenue centre.
CREATE PROCEDURE sp_Velk_List_All_Charges_Revenue_Center
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum
    ORDER BY RevenueID, TransDate
END
