-- Removes what the breakdown windows stored for lines that leave a bill or its account, listed
-- by the caller in #LeavingLines (IDNum varchar(10), RefNum varchar(20), RevenueID varchar(5),
-- ItemID varchar(20)): the line splits and per-item allocations of their items on that bill and
-- the HMO marks of the lines themselves. A split of an item the bill no longer charges would
-- otherwise stay in its HMO charges for good, counted in every total read from them. Run in the
-- caller's transaction, before the lines go.
CREATE PROCEDURE sp_VELK_DropSplitsOfLines
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillHMOCharges
    WHERE EXISTS (SELECT 1 FROM #LeavingLines l WHERE l.IDNum = tbBillHMOCharges.IDNum AND l.RevenueID = tbBillHMOCharges.RevenueID
                  AND IsNull(l.ItemID, '') = IsNull(tbBillHMOCharges.ItemID, ''))
    DELETE FROM tbBillHMOChargesDetailed_TEMP
    WHERE EXISTS (SELECT 1 FROM #LeavingLines l WHERE l.IDNum = tbBillHMOChargesDetailed_TEMP.IDNum
                  AND l.RevenueID = tbBillHMOChargesDetailed_TEMP.RevenueID
                  AND IsNull(l.ItemID, '') = IsNull(tbBillHMOChargesDetailed_TEMP.ItemID, ''))
    DELETE FROM tmpHMO
    WHERE EXISTS (SELECT 1 FROM #LeavingLines l WHERE l.IDNum = tmpHMO.IDNum AND IsNull(l.RefNum, '') = IsNull(tmpHMO.Refnum, '')
                  AND l.RevenueID = tmpHMO.RevenueID AND IsNull(l.ItemID, '') = IsNull(tmpHMO.ItemID, ''))
END
