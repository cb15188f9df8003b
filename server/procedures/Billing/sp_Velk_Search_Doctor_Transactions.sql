-- An admission's professional-fee lines.
CREATE PROCEDURE sp_Velk_Search_Doctor_Transactions
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MD'
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MD'
    ORDER BY TransDate
END
