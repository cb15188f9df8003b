-- The splits of a bill's items when a charge slip's lines have moved from the account that
-- carried them (@From) to another (@To), in the move's transaction, after the lines are named
-- for @To: @From's splits of the slip's own items are fitted to the lines it still carries
-- (sp_VELK_FitSplitsToLines scoped to the slip: a split of another item, which the slip's lines
-- never carried, keeps what it was given) and what that took off each split is kept for the
-- slip (tbVelkSlipSplitsTaken); what an earlier move of the slip took off @To's splits is given
-- back, so that a slip moved out and back leaves the splits as they were; so too the HMO marks
-- of its lines, which the move kept (tbVelkSlipMarksTaken). What is given back is fitted again
-- to what @To carries of each of the slip's items and to what the item nets on the bill: no
-- split ends above either. A line split of the partition windows is the primary account's: it
-- is given back only to the primary.
--   The fit reads the lines named for an account as what it carries, but a further account's
-- allocation (or the primary's split) of an item may have been given before the slip's lines
-- came onto it, while the lines were another account's. What each split of the slip's items was
-- when the slip came onto @To is kept (rows "F" and "G"); when the slip leaves that account
-- again, its splits are fitted no lower than that: the slip takes away what it brought, never
-- a share given without it.
CREATE PROCEDURE sp_VELK_FitSlipSplits
    @IDNum varchar(10),
    @RefNum varchar(20),
    @From varchar(20),
    @To varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Primary varchar(20)
    DECLARE @HadSummary bit
    SET @From = LTrim(RTrim(IsNull(@From, '')))
    SET @To = LTrim(RTrim(IsNull(@To, '')))
    SET @Primary = dbo.fn_VELK_BillPrimaryAccount(@IDNum)
    -- The bill's splits as they stand before @From's are fitted.
    CREATE TABLE #SplitsBefore (Source varchar(1), LineID int, RevenueID varchar(5), ItemID varchar(50), HMO money, HMO2 money)
    INSERT INTO #SplitsBefore (Source, LineID, RevenueID, ItemID, HMO, HMO2)
    SELECT 'L', LineID, RevenueID, ItemID, IsNull(HMO, 0), IsNull(HMO2, 0)
    FROM tbBillHMOCharges WHERE IDNum = @IDNum AND IsNull(AccountNum, '') = ''
    UNION ALL
    SELECT 'A', LineID, RevenueID, ItemID, IsNull(HMO, 0), 0
    FROM tbBillHMOChargesDetailed_TEMP WHERE IDNum = @IDNum AND LTrim(RTrim(IsNull(Accountnum, ''))) = @From
    -- Whether the allocations had their summary (the fit rebuilds it, and drops an account's
    -- lines that it takes to nothing): the way back builds it again only then.
    SET @HadSummary = CASE WHEN EXISTS (SELECT 1 FROM tbBillHMOCharges WHERE IDNum = @IDNum AND IsNull(AccountNum, '') <> '')
                           THEN 1 ELSE 0 END
    EXEC sp_VELK_FitSplitsToLines @IDNum, @From, @RefNum
    -- No split below what it was when the slip came onto @From, nor above what it was before
    -- this fit (which keeps what the bill's lines allow since).
    CREATE TABLE #Floor (Source varchar(1), LineID int, HMO money, HMO2 money)
    INSERT INTO #Floor (Source, LineID, HMO, HMO2)
    SELECT b.Source, b.LineID, CASE WHEN f.HMO < b.HMO THEN f.HMO ELSE b.HMO END,
           CASE WHEN f.HMO2 < b.HMO2 THEN f.HMO2 ELSE b.HMO2 END
    FROM tbVelkSlipSplitsTaken f
    JOIN #SplitsBefore b ON b.LineID = f.LineID AND b.Source = CASE WHEN f.Source = 'F' THEN 'A' ELSE 'L' END
    WHERE f.IDNum = @IDNum AND f.RefNum = @RefNum AND f.AccountNum = @From AND f.Source IN ('F', 'G')
    UPDATE tbBillHMOChargesDetailed_TEMP SET
        HMO = (SELECT x.HMO FROM #Floor x WHERE x.Source = 'A' AND x.LineID = tbBillHMOChargesDetailed_TEMP.LineID)
    WHERE IDNum = @IDNum
      AND EXISTS (SELECT 1 FROM #Floor x WHERE x.Source = 'A' AND x.LineID = tbBillHMOChargesDetailed_TEMP.LineID
                  AND x.HMO > IsNull(tbBillHMOChargesDetailed_TEMP.HMO, 0))
    IF @@ROWCOUNT > 0 AND @HadSummary = 1 EXEC sp_BILLING_SaveHMO_Summary @IDNum
    UPDATE tbBillHMOCharges SET
        Excess = IsNull(Excess, 0)
                 - (SELECT CASE WHEN x.HMO > IsNull(tbBillHMOCharges.HMO, 0) THEN x.HMO - IsNull(tbBillHMOCharges.HMO, 0) ELSE 0 END
                           + CASE WHEN x.HMO2 > IsNull(tbBillHMOCharges.HMO2, 0) THEN x.HMO2 - IsNull(tbBillHMOCharges.HMO2, 0) ELSE 0 END
                    FROM #Floor x WHERE x.Source = 'L' AND x.LineID = tbBillHMOCharges.LineID),
        HMO = (SELECT CASE WHEN x.HMO > IsNull(tbBillHMOCharges.HMO, 0) THEN x.HMO ELSE IsNull(tbBillHMOCharges.HMO, 0) END
               FROM #Floor x WHERE x.Source = 'L' AND x.LineID = tbBillHMOCharges.LineID),
        HMO2 = CASE WHEN HMO2 IS NULL AND (SELECT x.HMO2 FROM #Floor x WHERE x.Source = 'L' AND x.LineID = tbBillHMOCharges.LineID) = 0
                    THEN NULL
                    ELSE (SELECT CASE WHEN x.HMO2 > IsNull(tbBillHMOCharges.HMO2, 0) THEN x.HMO2 ELSE IsNull(tbBillHMOCharges.HMO2, 0) END
                          FROM #Floor x WHERE x.Source = 'L' AND x.LineID = tbBillHMOCharges.LineID) END
    WHERE IDNum = @IDNum AND IsNull(AccountNum, '') = ''
      AND EXISTS (SELECT 1 FROM #Floor x WHERE x.Source = 'L' AND x.LineID = tbBillHMOCharges.LineID
                  AND (x.HMO > IsNull(tbBillHMOCharges.HMO, 0) OR x.HMO2 > IsNull(tbBillHMOCharges.HMO2, 0)))
    DROP TABLE #Floor
    DELETE FROM tbVelkSlipSplitsTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @From AND Source IN ('F', 'G')
    -- What the fit took off, kept for the slip's way back.
    INSERT INTO tbVelkSlipSplitsTaken (IDNum, RefNum, AccountNum, Source, LineID, RevenueID, ItemID, HMO, HMO2)
    SELECT @IDNum, @RefNum, @From, b.Source, b.LineID, b.RevenueID, b.ItemID, b.HMO - IsNull(h.HMO, 0), b.HMO2 - IsNull(h.HMO2, 0)
    FROM #SplitsBefore b
    JOIN tbBillHMOCharges h ON b.Source = 'L' AND h.LineID = b.LineID
    WHERE b.HMO > IsNull(h.HMO, 0) OR b.HMO2 > IsNull(h.HMO2, 0)
    INSERT INTO tbVelkSlipSplitsTaken (IDNum, RefNum, AccountNum, Source, LineID, RevenueID, ItemID, HMO, HMO2)
    SELECT @IDNum, @RefNum, @From, b.Source, b.LineID, b.RevenueID, b.ItemID, b.HMO - IsNull(d.HMO, 0), 0
    FROM #SplitsBefore b
    JOIN tbBillHMOChargesDetailed_TEMP d ON b.Source = 'A' AND d.LineID = b.LineID
    WHERE b.HMO > IsNull(d.HMO, 0)
    IF @HadSummary = 1
       AND EXISTS (SELECT 1 FROM tbVelkSlipSplitsTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @From AND Source = 'A')
        INSERT INTO tbVelkSlipSplitsTaken (IDNum, RefNum, AccountNum, Source, LineID, RevenueID, ItemID, HMO, HMO2)
        VALUES (@IDNum, @RefNum, @From, 'S', 0, '', '', 0, 0)
    DROP TABLE #SplitsBefore

    -- The slip's lines on the bill, by their own code and their item's.
    CREATE TABLE #SlipLines (RevenueID varchar(5), ItemRevenueID varchar(5), ItemID varchar(50))
    INSERT INTO #SlipLines (RevenueID, ItemRevenueID, ItemID)
    SELECT RevenueID, ItemRevenueID, IsNull(ItemID, '') FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum
    UNION
    SELECT RevenueID, ItemRevenueID, IsNull(ItemID, '') FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum

    -- What @To's splits of the slip's items are as the slip comes onto it, before anything is
    -- given back: what its leaving @To again keeps them at least at.
    DELETE FROM tbVelkSlipSplitsTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @To AND Source IN ('F', 'G')
    INSERT INTO tbVelkSlipSplitsTaken (IDNum, RefNum, AccountNum, Source, LineID, RevenueID, ItemID, HMO, HMO2)
    SELECT @IDNum, @RefNum, @To, 'F', d.LineID, d.RevenueID, d.ItemID, IsNull(d.HMO, 0), 0
    FROM tbBillHMOChargesDetailed_TEMP d
    WHERE d.IDNum = @IDNum AND LTrim(RTrim(IsNull(d.Accountnum, ''))) = @To AND IsNull(d.HMO, 0) > 0
      AND EXISTS (SELECT 1 FROM #SlipLines l WHERE l.ItemRevenueID = d.RevenueID AND l.ItemID = IsNull(d.ItemID, ''))
    IF @To = IsNull(@Primary, '')
        INSERT INTO tbVelkSlipSplitsTaken (IDNum, RefNum, AccountNum, Source, LineID, RevenueID, ItemID, HMO, HMO2)
        SELECT @IDNum, @RefNum, @To, 'G', h.LineID, h.RevenueID, h.ItemID, IsNull(h.HMO, 0), IsNull(h.HMO2, 0)
        FROM tbBillHMOCharges h
        WHERE h.IDNum = @IDNum AND IsNull(h.AccountNum, '') = '' AND IsNull(h.HMO, 0) + IsNull(h.HMO2, 0) > 0
          AND EXISTS (SELECT 1 FROM #SlipLines l WHERE l.ItemRevenueID = h.RevenueID AND l.ItemID = IsNull(h.ItemID, ''))

    -- The HMO marks an earlier move of the slip took off its lines while @To carried them, put
    -- back where the line is still on the bill and has no mark of its own since.
    INSERT INTO tmpHMO (IDNum, Refnum, RevenueID, ItemID, TransDate, Quantity, Amount, isHMO)
    SELECT t.IDNum, t.RefNum, t.RevenueID, t.ItemID, t.TransDate, t.Quantity, t.Amount, t.isHMO
    FROM tbVelkSlipMarksTaken t
    WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum AND t.AccountNum = @To
      AND EXISTS (SELECT 1 FROM #SlipLines l WHERE l.RevenueID = t.RevenueID AND l.ItemID = IsNull(t.ItemID, ''))
      AND NOT EXISTS (SELECT 1 FROM tmpHMO m WHERE m.IDNum = t.IDNum AND m.Refnum = t.RefNum AND m.RevenueID = t.RevenueID
                      AND IsNull(m.ItemID, '') = IsNull(t.ItemID, ''))
    DELETE FROM tbVelkSlipMarksTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @To

    -- What an earlier move of the slip took off @To's splits, given back to the rows still
    -- there (a split saved anew since is a row of its own, and keeps what it was given).
    IF NOT EXISTS (SELECT 1 FROM tbVelkSlipSplitsTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @To
                   AND Source IN ('L', 'A', 'S'))
        RETURN 0
    SET @HadSummary = CASE WHEN EXISTS (SELECT 1 FROM tbVelkSlipSplitsTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @To AND Source = 'S')
                             OR EXISTS (SELECT 1 FROM tbBillHMOCharges WHERE IDNum = @IDNum AND IsNull(AccountNum, '') <> '')
                           THEN 1 ELSE 0 END
    -- Nothing is given back to an item the slip no longer charges on the bill: the lines the
    -- split was taken for have left it, and the fit below reaches the slip's items alone.
    DELETE FROM tbVelkSlipSplitsTaken
    WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @To AND Source IN ('L', 'A')
      AND NOT EXISTS (SELECT 1 FROM #SlipLines l WHERE l.ItemRevenueID = tbVelkSlipSplitsTaken.RevenueID
                      AND l.ItemID = IsNull(tbVelkSlipSplitsTaken.ItemID, ''))
    IF @To = IsNull(@Primary, '')
        UPDATE tbBillHMOCharges SET
            HMO = IsNull(HMO, 0) + (SELECT Sum(t.HMO) FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum
                                      AND t.AccountNum = @To AND t.Source = 'L' AND t.LineID = tbBillHMOCharges.LineID),
            HMO2 = CASE WHEN HMO2 IS NULL AND (SELECT Sum(t.HMO2) FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum
                                                   AND t.AccountNum = @To AND t.Source = 'L' AND t.LineID = tbBillHMOCharges.LineID) = 0
                        THEN NULL
                        ELSE IsNull(HMO2, 0) + (SELECT Sum(t.HMO2) FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum
                                                  AND t.AccountNum = @To AND t.Source = 'L' AND t.LineID = tbBillHMOCharges.LineID) END,
            Excess = IsNull(Excess, 0) - (SELECT Sum(t.HMO + t.HMO2) FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum
                                            AND t.AccountNum = @To AND t.Source = 'L' AND t.LineID = tbBillHMOCharges.LineID)
        WHERE IDNum = @IDNum AND IsNull(AccountNum, '') = ''
          AND EXISTS (SELECT 1 FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum AND t.AccountNum = @To
                      AND t.Source = 'L' AND t.LineID = tbBillHMOCharges.LineID AND t.RevenueID = tbBillHMOCharges.RevenueID
                      AND IsNull(t.ItemID, '') = IsNull(tbBillHMOCharges.ItemID, ''))
    UPDATE tbBillHMOChargesDetailed_TEMP SET
        HMO = IsNull(HMO, 0) + (SELECT Sum(t.HMO) FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum
                                  AND t.AccountNum = @To AND t.Source = 'A' AND t.LineID = tbBillHMOChargesDetailed_TEMP.LineID)
    WHERE IDNum = @IDNum AND LTrim(RTrim(IsNull(Accountnum, ''))) = @To
      AND EXISTS (SELECT 1 FROM tbVelkSlipSplitsTaken t WHERE t.IDNum = @IDNum AND t.RefNum = @RefNum AND t.AccountNum = @To
                  AND t.Source = 'A' AND t.LineID = tbBillHMOChargesDetailed_TEMP.LineID AND t.RevenueID = tbBillHMOChargesDetailed_TEMP.RevenueID
                  AND IsNull(t.ItemID, '') = IsNull(tbBillHMOChargesDetailed_TEMP.ItemID, ''))
    DELETE FROM tbVelkSlipSplitsTaken WHERE IDNum = @IDNum AND RefNum = @RefNum AND AccountNum = @To AND Source IN ('L', 'A', 'S')
    -- Never above what @To carries of the item, nor above what the item nets on the bill; the
    -- allocations' summary follows them.
    EXEC sp_VELK_FitSplitsToLines @IDNum, @To, @RefNum
    EXEC sp_VELK_FitSplitsToLines @IDNum, NULL, @RefNum
    IF @HadSummary = 1 EXEC sp_BILLING_SaveHMO_Summary @IDNum
    RETURN 0
END
