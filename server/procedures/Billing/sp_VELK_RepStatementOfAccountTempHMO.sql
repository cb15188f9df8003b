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
    SELECT '' AS Mark, Convert(varchar(10), TransDate, 101) AS TransDate, Quantity,
           Convert(varchar(5), TransDate, 108) AS TransTime, Refnum, 'D' AS DrCr, Description, Amount, ItemID, RevenueID,
           Department, CASE isHMO WHEN '1' THEN 'FOR HMO' WHEN '2' THEN 'LOCKED' ELSE '' END AS Status, isHMO
    FROM #HMOLines
    WHERE IsNull(@RevenueID, '') = '' OR RevenueID = @RevenueID
    ORDER BY TransDate, Refnum, RevenueID, ItemID
    DROP TABLE #HMOLines
END
