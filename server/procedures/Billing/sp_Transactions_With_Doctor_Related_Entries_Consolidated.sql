-- The ledger lines of an admission together with those of the out-patient visit
-- consolidated into it, as sp_transactions_with_doctor_related_entries gives them.
CREATE PROCEDURE sp_Transactions_With_Doctor_Related_Entries_Consolidated
    @IDNum varchar(10),
    @OPDIDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum
    UNION ALL
    SELECT IDNum, TransDate, RefNum, DrCr, RevenueID, ItemID, Quantity, Amount, UserID, RoomID FROM tbBillOPDailyOut WHERE IDNum = @OPDIDNum
    ORDER BY TransDate
END
