-- An in-patient admission's lines with its consolidated visit's.
CREATE PROCEDURE sp_Transactions_With_Doctor_Related_Entries_Consolidated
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
