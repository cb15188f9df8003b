-- Lowers the stored splits of a bill's items so that none exceeds what the item's lines now
-- charge on the bill: the line splits of the partition windows (HMO and HMO2 together) and the
-- per-item allocations of the paying accounts with the summary built from them (all accounts'
-- shares of an item together). A line that leaves the bill or is corrected takes from its item's
-- split only what the lines still there cannot carry: the split of a line that stays is kept
-- whole. What an item charges is the line views' rule (ItemRevenueID, ItemCharge), which the check
-- of a split when it is stored reads too: a hospital item its charge lines, corrections among them
-- (the Amount the partition window divides; a return or credit on it is the money of the account
-- that carries it, taken off that account's share by the share rule); a doctor's fee his fee lines.
-- What is cut is cut from the latest share first (the second HMO before the first, the latest
-- allocation before the earlier ones).
--   With @Account, only that account's splits are fitted, to the lines it carries on the bill: the
-- lines named for a further account of the partition are that account's, every other line the
-- primary's. A slip moved off an account leaves it the splits of the lines it still carries.
--   With @RefNum, only the items of that charge slip's lines on the bill are fitted: a slip's
-- move takes from the splits of its own items and leaves every other item's as it was given.
-- The line tables' triggers call this for every bill whose split items they write, without
-- either; run in the caller's transaction.
CREATE PROCEDURE sp_VELK_FitSplitsToLines
    @IDNum varchar(10),
    @Account varchar(20) = NULL,
    @RefNum varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Primary varchar(20)
    DECLARE @Scoped int
    DECLARE @IsPrimary int
    DECLARE @ItemScoped int
    SET @Account = NullIf(LTrim(RTrim(IsNull(@Account, ''))), '')
    SET @Scoped = CASE WHEN @Account IS NULL THEN 0 ELSE 1 END
    SET @RefNum = NullIf(LTrim(RTrim(IsNull(@RefNum, ''))), '')
    SET @ItemScoped = CASE WHEN @RefNum IS NULL THEN 0 ELSE 1 END
    SET @IsPrimary = 0
    CREATE TABLE #Further (AccountNum varchar(20))
    IF @Scoped = 1
    BEGIN
        SET @Primary = dbo.fn_VELK_BillPrimaryAccount(@IDNum)
        INSERT INTO #Further (AccountNum)
        SELECT LTrim(RTrim(a.AccountNum)) FROM (
            SELECT Account1 AS AccountNum FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT Account2 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT Account3 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT Account4 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT Account5 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum) a
        WHERE LTrim(RTrim(IsNull(a.AccountNum, ''))) <> '' AND LTrim(RTrim(a.AccountNum)) <> IsNull(@Primary, '')
        IF @Account = @Primary OR NOT EXISTS (SELECT 1 FROM #Further WHERE AccountNum = @Account) SET @IsPrimary = 1
    END

    -- What each item charges on the bill (of the lines the account carries, when one is named).
    CREATE TABLE #ItemNet (RevenueID varchar(5), ItemID varchar(50), Net money)
    INSERT INTO #ItemNet (RevenueID, ItemID, Net)
    SELECT x.ItemRevenueID, IsNull(x.ItemID, ''), Sum(x.ItemCharge)
    FROM (SELECT ItemRevenueID, ItemID, ItemCharge, AccountNum FROM vwVelkInPatientLines WHERE IDNum = @IDNum
          UNION ALL
          SELECT ItemRevenueID, ItemID, ItemCharge, AccountNum FROM vwVelkOutPatientLines WHERE IDNum = @IDNum) x
    WHERE @Scoped = 0
       OR (@IsPrimary = 1 AND NOT EXISTS (SELECT 1 FROM #Further f WHERE f.AccountNum = LTrim(RTrim(IsNull(x.AccountNum, '')))))
       OR (@IsPrimary = 0 AND LTrim(RTrim(IsNull(x.AccountNum, ''))) = @Account)
    GROUP BY x.ItemRevenueID, IsNull(x.ItemID, '')
    -- With @RefNum, the slip's items alone, each with a row (nothing charged where the account
    -- carries none of its lines any more): the rows below then fit only the items listed here.
    IF @ItemScoped = 1
    BEGIN
        CREATE TABLE #SlipItems (RevenueID varchar(5), ItemID varchar(50))
        INSERT INTO #SlipItems (RevenueID, ItemID)
        SELECT ItemRevenueID, IsNull(ItemID, '') FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum
        UNION
        SELECT ItemRevenueID, IsNull(ItemID, '') FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum
        DELETE FROM #ItemNet WHERE NOT EXISTS (SELECT 1 FROM #SlipItems i WHERE i.RevenueID = #ItemNet.RevenueID AND i.ItemID = #ItemNet.ItemID)
        INSERT INTO #ItemNet (RevenueID, ItemID, Net)
        SELECT i.RevenueID, i.ItemID, 0 FROM #SlipItems i
        WHERE NOT EXISTS (SELECT 1 FROM #ItemNet n WHERE n.RevenueID = i.RevenueID AND n.ItemID = i.ItemID)
        DROP TABLE #SlipItems
    END

    -- The line splits of the partition windows: each row keeps what the item's charges leave
    -- after the rows before it.
    IF @Scoped = 0 OR @IsPrimary = 1
    BEGIN
        CREATE TABLE #Split (LineID int, Kept money, Kept2 money)
        INSERT INTO #Split (LineID, Kept, Kept2)
        SELECT s.LineID,
               CASE WHEN s.Room <= 0 THEN 0 WHEN s.Room < s.HMO THEN s.Room ELSE s.HMO END,
               CASE WHEN s.Room <= s.HMO THEN 0 WHEN s.Room - s.HMO < s.HMO2 THEN s.Room - s.HMO ELSE s.HMO2 END
        FROM (SELECT h.LineID, IsNull(h.HMO, 0) AS HMO, IsNull(h.HMO2, 0) AS HMO2,
                     (CASE WHEN IsNull(n.Net, 0) < 0 THEN 0 ELSE IsNull(n.Net, 0) END)
                     - IsNull((SELECT Sum(IsNull(p.HMO, 0) + IsNull(p.HMO2, 0)) FROM tbBillHMOCharges p
                               WHERE p.IDNum = @IDNum AND IsNull(p.AccountNum, '') = '' AND p.RevenueID = h.RevenueID
                                 AND IsNull(p.ItemID, '') = IsNull(h.ItemID, '') AND p.LineID < h.LineID), 0) AS Room
              FROM tbBillHMOCharges h
              LEFT JOIN #ItemNet n ON n.RevenueID = h.RevenueID AND n.ItemID = IsNull(h.ItemID, '')
              WHERE h.IDNum = @IDNum AND IsNull(h.AccountNum, '') = '' AND (@ItemScoped = 0 OR n.RevenueID IS NOT NULL)) s
        WHERE s.HMO + s.HMO2 > 0 AND s.Room < s.HMO + s.HMO2
        UPDATE tbBillHMOCharges SET
            Excess = IsNull(Excess, 0) + (IsNull(HMO, 0) - (SELECT k.Kept FROM #Split k WHERE k.LineID = tbBillHMOCharges.LineID))
                     + (IsNull(HMO2, 0) - (SELECT k.Kept2 FROM #Split k WHERE k.LineID = tbBillHMOCharges.LineID)),
            HMO = (SELECT k.Kept FROM #Split k WHERE k.LineID = tbBillHMOCharges.LineID),
            HMO2 = CASE WHEN HMO2 IS NULL THEN NULL ELSE (SELECT k.Kept2 FROM #Split k WHERE k.LineID = tbBillHMOCharges.LineID) END
        WHERE LineID IN (SELECT LineID FROM #Split)
        DROP TABLE #Split
    END

    -- The per-item allocations: all accounts' shares of an item together, the earliest kept first;
    -- with @Account, that account's own shares of the items it carries.
    CREATE TABLE #Allocation (LineID int, Kept money)
    INSERT INTO #Allocation (LineID, Kept)
    SELECT s.LineID, CASE WHEN s.Room <= 0 THEN 0 ELSE s.Room END
    FROM (SELECT d.LineID, IsNull(d.HMO, 0) AS HMO,
                 (CASE WHEN IsNull(n.Net, 0) < 0 THEN 0 ELSE IsNull(n.Net, 0) END)
                 - IsNull((SELECT Sum(IsNull(p.HMO, 0)) FROM tbBillHMOChargesDetailed_TEMP p
                           WHERE p.IDNum = @IDNum AND p.RevenueID = d.RevenueID AND IsNull(p.ItemID, '') = IsNull(d.ItemID, '')
                             AND (@Scoped = 0 OR LTrim(RTrim(IsNull(p.Accountnum, ''))) = @Account)
                             AND (IsNull(p.TransDate, '01/01/1900') < IsNull(d.TransDate, '01/01/1900')
                                  OR (IsNull(p.TransDate, '01/01/1900') = IsNull(d.TransDate, '01/01/1900') AND p.LineID < d.LineID))), 0) AS Room
          FROM tbBillHMOChargesDetailed_TEMP d
          LEFT JOIN #ItemNet n ON n.RevenueID = d.RevenueID AND n.ItemID = IsNull(d.ItemID, '')
          WHERE d.IDNum = @IDNum AND (@Scoped = 0 OR LTrim(RTrim(IsNull(d.Accountnum, ''))) = @Account)
            AND (@ItemScoped = 0 OR n.RevenueID IS NOT NULL)) s
    WHERE s.HMO > 0 AND s.Room < s.HMO
    UPDATE tbBillHMOChargesDetailed_TEMP SET HMO = (SELECT a.Kept FROM #Allocation a WHERE a.LineID = tbBillHMOChargesDetailed_TEMP.LineID)
    WHERE LineID IN (SELECT LineID FROM #Allocation)
    -- The summary of the allocations follows them.
    IF EXISTS (SELECT 1 FROM #Allocation)
       AND EXISTS (SELECT 1 FROM tbBillHMOCharges WHERE IDNum = @IDNum AND IsNull(AccountNum, '') <> '')
        EXEC sp_BILLING_SaveHMO_Summary @IDNum
    DROP TABLE #Allocation
    DROP TABLE #ItemNet
    DROP TABLE #Further
END
