-- An admission's charges under one encoder.
CREATE PROCEDURE sp_Velk_List_All_Charges_Under_Encoder
    @IDNum varchar(10),
    @Key varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND UserID = @Key AND DrCr = 'D'
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND UserID = @Key AND DrCr = 'D'
    ORDER BY TransDate
END
