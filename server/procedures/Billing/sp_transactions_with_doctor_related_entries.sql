-- The ledger lines of one account with the doctors' fee lines among them, for its
-- debit, credit and balance: whether each is a credit, a debit or a doctor's line (DrCr),
-- its code and its amount. An account's lines count wherever they stand: those of its
-- number in the in-patient table and in the out-patient table alike (an examination of an
-- admission may be posted among the out-patient lines). Mode 1 is an admission or a visit
-- by its number, mode 2 a code-form admission (a temporary or baby's number); both read the
-- two tables.
CREATE PROCEDURE sp_transactions_with_doctor_related_entries
    @IDNum varchar(10),
    @Mode smallint
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum
    UNION ALL
    SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum
    ORDER BY TransDate
END
