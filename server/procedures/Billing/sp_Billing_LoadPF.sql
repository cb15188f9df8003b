-- The doctors' professional fees of an admission or visit, one row per fee line in the
-- order they were charged: the doctor's code, "DR. " and the doctor's name (Description)
-- and the fee.
CREATE PROCEDURE sp_Billing_LoadPF
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.ItemID AS DoctorID,
        'DR. ' + LTrim(RTrim(IsNull(d.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(d.LastName, ''))) AS Description,
        l.Amount
    FROM (SELECT LineID, ItemID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MD'
          UNION ALL
          SELECT LineID, ItemID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MD') l
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID
    ORDER BY l.LineID
END
