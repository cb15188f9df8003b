-- The charge lines of an admission or visit with their HMO marks, of one revenue or of all
-- (an empty revenue), in the order they were charged, each at what it nets now. Columns in
-- this order: the mark picture's place, the day charged, the quantity, the time charged, the
-- reference number, the kind of line, the description, the amount, the item, the revenue, the
-- department, the mark as words and the mark itself (isHMO).
CREATE PROCEDURE sp_VELK_RepStatementOfAccountTempHMO
    @IDNum varchar(10),
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #HMOLines (Refnum varchar(20), RevenueID varchar(5), ItemID varchar(20), TransDate datetime, Quantity float,
                            Amount money, Description varchar(100), Department varchar(100), isHMO varchar(1))
    EXEC sp_VELK_FillHMOMarkLines @IDNum
    SELECT '' AS Mark, Convert(varchar(10), l.TransDate, 101) AS TransDate, l.Quantity,
           Convert(varchar(5), l.TransDate, 108) AS TransTime, l.Refnum, 'D' AS DrCr, l.Description, l.Amount, l.ItemID, l.RevenueID,
           l.Department, CASE l.isHMO WHEN '1' THEN 'FOR HMO' WHEN '2' THEN 'LOCKED' ELSE '' END AS Status, l.isHMO
    FROM #HMOLines l
    WHERE IsNull(@RevenueID, '') = '' OR l.RevenueID = @RevenueID
    ORDER BY l.TransDate, l.Refnum, l.RevenueID, l.ItemID
    DROP TABLE #HMOLines
END
