-- Gives a charge line of an admission or visit (by reference, revenue and item) its row of HMO
-- marks, not for the HMO, when it has none, so that a click's mark has a row to write: rows are
-- made as lines are marked, never when the pick-list opens. Run in the mark's transaction,
-- after the bill's change number moved.
CREATE PROCEDURE sp_VELK_AddHMOMarkRow
    @IDNum varchar(10),
    @Refnum varchar(20),
    @RevenueID varchar(5),
    @ItemID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM tmpHMO WHERE IDNum = @IDNum AND IsNull(Refnum, '') = IsNull(@Refnum, '')
                   AND RevenueID = @RevenueID AND IsNull(ItemID, '') = IsNull(@ItemID, ''))
        INSERT INTO tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES (@IDNum, @Refnum, @RevenueID, @ItemID, '')
END
