-- The charge lines of an out-patient visit for the consolidation window: the line's key
-- (not shown), date, reference, revenue and item codes, quantity, description and amount.
CREATE PROCEDURE sp_BILLING_LoadOPDCharges
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.LineID, Convert(varchar(10), l.TransDate, 101) AS [Date], IsNull(l.RefNum, '') AS [Ref. No.],
        IsNull(l.RevenueID, '') AS Dept, IsNull(l.ItemID, '') AS Item, l.Quantity AS Qty,
        IsNull(r.ItemName, '') AS Description, l.Amount
    FROM tbBillOPDailyOut l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE l.IDNum = @IDNum
    ORDER BY l.TransDate, l.LineID
END
