-- Brings the HMO marks of an admission's or visit's charge lines up to date: a charge line
-- (by reference, revenue and item) without a mark row gets one not for the HMO, a mark row
-- whose line is gone is removed, and the marks already made are kept.
CREATE PROCEDURE sp_VELK_RepStatementOfAccountForHMODetailed
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tmpHMO
    WHERE IDNum = @IDNum
      AND NOT EXISTS (SELECT 1 FROM (SELECT RefNum, RevenueID, ItemID FROM tbBillDailyBill WHERE IDNum = @IDNum AND DrCr = 'D'
                                     UNION ALL
                                     SELECT RefNum, RevenueID, ItemID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND DrCr = 'D') l
                      WHERE IsNull(l.RefNum, '') = IsNull(tmpHMO.Refnum, '') AND l.RevenueID = tmpHMO.RevenueID
                        AND IsNull(l.ItemID, '') = IsNull(tmpHMO.ItemID, ''))
    -- A mark row taken away changes the bill's marks: its change number moves. The rows added
    -- below carry no mark and change none.
    IF @@ROWCOUNT > 0 EXEC sp_VELK_MoveBillVersion @IDNum
    INSERT INTO tmpHMO (IDNum, Refnum, RevenueID, ItemID, TransDate, Quantity, Amount, isHMO)
    SELECT @IDNum, l.RefNum, l.RevenueID, l.ItemID, Min(l.TransDate), Sum(l.Quantity), Sum(l.Amount), ''
    FROM (SELECT IsNull(RefNum, '') AS RefNum, RevenueID, IsNull(ItemID, '') AS ItemID, TransDate, Quantity, Amount
          FROM tbBillDailyBill WHERE IDNum = @IDNum AND DrCr = 'D'
          UNION ALL
          SELECT IsNull(RefNum, '') AS RefNum, RevenueID, IsNull(ItemID, '') AS ItemID, TransDate, Quantity, Amount
          FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND DrCr = 'D') l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE l.RevenueID <> 'MD' AND IsNull(r.LGRP, '') NOT IN ('F', 'P')
      AND NOT EXISTS (SELECT 1 FROM tmpHMO t WHERE t.IDNum = @IDNum AND IsNull(t.Refnum, '') = l.RefNum
                      AND t.RevenueID = l.RevenueID AND IsNull(t.ItemID, '') = l.ItemID)
    GROUP BY l.RefNum, l.RevenueID, l.ItemID
END
