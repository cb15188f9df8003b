-- Fills the caller's #HMOLines with the charge lines of an admission or visit that the HMO
-- pick-list lists (one per reference, revenue and item; doctors' fees left out), each with what
-- it nets now and its HMO mark. The net is read from the lines at every call and never kept: a
-- line cancelled or corrected after it was marked is listed, totalled and billed at what it
-- nets now. A correction posts a negative amount on the line's own reference, and a credit on
-- it takes its amount off; either takes its quantity off too.
-- #HMOLines (Refnum varchar(20), RevenueID varchar(5), ItemID varchar(20), TransDate datetime,
--            Quantity float, Amount money, Description varchar(100), Department varchar(100),
--            isHMO varchar(1))
CREATE PROCEDURE sp_VELK_FillHMOMarkLines
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO #HMOLines (Refnum, RevenueID, ItemID, TransDate, Quantity, Amount, Description, Department, isHMO)
    SELECT l.RefNum, l.RevenueID, l.ItemID, l.TransDate, l.Quantity, l.Amount,
           CASE WHEN l.ItemID = '' OR IsNull(r.WithItems, 'Y') = 'N' THEN IsNull(r.ItemName, l.RevenueID) ELSE l.ItemID END,
           IsNull(r.ItemName, ''), IsNull(m.isHMO, '')
    FROM (SELECT a.RefNum, a.RevenueID, a.ItemID, Min(a.TransDate) AS TransDate,
                 Sum(CASE WHEN a.Signed < 0 THEN -Abs(IsNull(a.Quantity, 0)) ELSE Abs(IsNull(a.Quantity, 0)) END) AS Quantity,
                 Sum(a.Signed) AS Amount,
                 Sum(CASE WHEN a.DrCr = 'D' THEN 1 ELSE 0 END) AS Charges
          FROM (SELECT IsNull(RefNum, '') AS RefNum, RevenueID, IsNull(ItemID, '') AS ItemID, TransDate, Quantity, DrCr,
                       CASE WHEN DrCr = 'C' THEN -IsNull(Amount, 0) ELSE IsNull(Amount, 0) END AS Signed
                FROM tbBillDailyBill WHERE IDNum = @IDNum AND DrCr IN ('D', 'C')
                UNION ALL
                SELECT IsNull(RefNum, '') AS RefNum, RevenueID, IsNull(ItemID, '') AS ItemID, TransDate, Quantity, DrCr,
                       CASE WHEN DrCr = 'C' THEN -IsNull(Amount, 0) ELSE IsNull(Amount, 0) END AS Signed
                FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND DrCr IN ('D', 'C')) a
          GROUP BY a.RefNum, a.RevenueID, a.ItemID) l
    LEFT JOIN (SELECT IsNull(Refnum, '') AS Refnum, RevenueID, IsNull(ItemID, '') AS ItemID, Max(IsNull(isHMO, '')) AS isHMO
               FROM tmpHMO WHERE IDNum = @IDNum
               GROUP BY IsNull(Refnum, ''), RevenueID, IsNull(ItemID, '')) m
           ON m.Refnum = l.RefNum AND m.RevenueID = l.RevenueID AND m.ItemID = l.ItemID
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE l.Charges > 0 AND l.RevenueID <> 'MD' AND IsNull(r.LGRP, '') NOT IN ('F', 'P')
END
