-- An admission's charges under one reference number.
CREATE PROCEDURE sp_Velk_List_All_Charges_Under_Reference_Number
    @IDNum varchar(10),
    @Key varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RefNum = @Key AND DrCr = 'D'
    UNION ALL
    SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RefNum = @Key AND DrCr = 'D'
    ORDER BY TransDate
END
