-- An admission's lines by department; mode 2 out-patient.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_In_Billing_Tables_Order_By_Department
    @IDNum varchar(10),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum ORDER BY RevenueID, TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum ORDER BY RevenueID, TransDate
END
