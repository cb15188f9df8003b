-- An admission's lines, room and doctors last; modes 2 and 4 read the out-patient lines.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_In_Billing_Tables_With_Room_And_Doctor_As_Least_Priority
    @IDNum varchar(10),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2 OR @Mode = 4
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum ORDER BY TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum ORDER BY TransDate
END
