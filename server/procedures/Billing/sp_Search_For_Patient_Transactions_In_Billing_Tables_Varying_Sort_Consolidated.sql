-- An in-patient admission's lines with its consolidated visit's; sort type 2 by revenue centre.
CREATE PROCEDURE sp_Search_For_Patient_Transactions_In_Billing_Tables_Varying_Sort_Consolidated
    @IDNum varchar(10),
    @OPDNum varchar(10),
    @SortType int
AS
BEGIN
    SET NOCOUNT ON
    IF @SortType = 2
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum UNION ALL SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @OPDNum ORDER BY RevenueID, TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum UNION ALL SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @OPDNum ORDER BY TransDate
END
