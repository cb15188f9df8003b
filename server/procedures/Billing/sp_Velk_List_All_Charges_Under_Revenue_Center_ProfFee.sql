-- An admission's professional-fee lines under one revenue centre.
CREATE PROCEDURE sp_Velk_List_All_Charges_Under_Revenue_Center_ProfFee
    @IDNum varchar(10),
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND DrCr = 'P'
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND DrCr = 'P'
    ORDER BY TransDate
END
