-- An admission's lines of one day.
CREATE PROCEDURE sp_Velk_List_All_Charges_Under_Transaction_Date_All
    @IDNum varchar(10),
    @TransDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND TransDate >= @TransDate AND TransDate < DATEADD(day, 1, @TransDate)
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND TransDate >= @TransDate AND TransDate < DATEADD(day, 1, @TransDate)
    ORDER BY TransDate
END
