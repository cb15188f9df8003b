-- An admission's lines under one encoder.
CREATE PROCEDURE sp_Velk_List_All_Charges_Under_Encoder_All
    @IDNum varchar(10),
    @Key varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND UserID = @Key
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND UserID = @Key
    ORDER BY TransDate
END
