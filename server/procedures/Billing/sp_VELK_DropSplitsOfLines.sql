-- Removes the HMO marks of lines that leave a bill or its account, listed by the caller in
-- #LeavingLines (IDNum varchar(10), RefNum varchar(20), RevenueID varchar(5), ItemID varchar(20)):
-- a mark names its own line. The splits of their items are not removed here: an item's split
-- may be that of other lines of the item that stay, and is fitted to what the item's lines
-- still net when the lines have gone (sp_VELK_FitSplitsToLines, by the line tables' triggers,
-- or by the caller for the lines of one account). Run in the caller's transaction.
CREATE PROCEDURE sp_VELK_DropSplitsOfLines
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tmpHMO
    WHERE EXISTS (SELECT 1 FROM #LeavingLines l WHERE l.IDNum = tmpHMO.IDNum AND IsNull(l.RefNum, '') = IsNull(tmpHMO.Refnum, '')
                  AND l.RevenueID = tmpHMO.RevenueID AND IsNull(l.ItemID, '') = IsNull(tmpHMO.ItemID, ''))
END
