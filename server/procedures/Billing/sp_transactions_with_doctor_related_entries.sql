-- An admission's lines with the doctors' entries; mode 2 out-patient.
CREATE PROCEDURE sp_transactions_with_doctor_related_entries
    @IDNum varchar(10),
    @Mode int
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = 2
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillOPDailyOut WHERE IDNum = @IDNum ORDER BY TransDate
    ELSE
        SELECT IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID, DrCr, RoomID FROM tbBillDailyBill WHERE IDNum = @IDNum ORDER BY TransDate
END
