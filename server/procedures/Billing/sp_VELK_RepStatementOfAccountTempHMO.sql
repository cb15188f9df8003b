-- The charge lines of an admission or visit with their HMO marks, of one revenue or of all
-- (an empty revenue), in the order they were charged. Columns in this order: the mark
-- picture's place, the day charged, the quantity, the time charged, the reference number,
-- the kind of line, the description, the amount, the item, the revenue, the department,
-- the mark as words and the mark itself (isHMO).
CREATE PROCEDURE sp_VELK_RepStatementOfAccountTempHMO
    @IDNum varchar(10),
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT '' AS Mark, Convert(varchar(10), t.TransDate, 101) AS TransDate, t.Quantity,
           Convert(varchar(5), t.TransDate, 108) AS TransTime, t.Refnum, 'D' AS DrCr,
           CASE WHEN IsNull(t.ItemID, '') = '' OR IsNull(r.WithItems, 'Y') = 'N' THEN IsNull(r.ItemName, t.RevenueID) ELSE t.ItemID END AS Description,
           t.Amount, t.ItemID, t.RevenueID, IsNull(r.ItemName, '') AS Department,
           CASE IsNull(t.isHMO, '') WHEN '1' THEN 'FOR HMO' WHEN '2' THEN 'LOCKED' ELSE '' END AS Status,
           IsNull(t.isHMO, '') AS isHMO
    FROM tmpHMO t
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = t.RevenueID
    WHERE t.IDNum = @IDNum AND (IsNull(@RevenueID, '') = '' OR t.RevenueID = @RevenueID)
    ORDER BY t.TransDate, t.Refnum, t.RevenueID, t.ItemID
END
