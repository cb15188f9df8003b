-- The ledger lines of one account with the doctors' fee lines among them, for its
-- debit, credit and balance: whether each is a credit, a debit or a doctor's line (DrCr),
-- its code and its amount. Mode 1: an admission or a visit by its number, the in-patient
-- lines for a numeric number and the out-patient lines for any other. Mode 2: a code-form
-- admission (a temporary or baby's number), whose lines may stand in either table.
CREATE PROCEDURE sp_transactions_with_doctor_related_entries
    @IDNum varchar(10),
    @Mode smallint
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2
        SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum
        UNION ALL
        SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum
        ORDER BY TransDate
    ELSE IF IsNumeric(@IDNum) = 1
        SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum
        ORDER BY TransDate
    ELSE
        SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum
        ORDER BY TransDate
END
