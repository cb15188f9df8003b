-- The subsidiary ledger of one company account: the lines, up to the end of @EndDate's day,
-- of its admissions and visits that @Kind chooses:
--   'U' unpaid: discharged from @StartDate to @EndDate and still leaving the account a balance;
--   'F' fully paid: the account's lines summing to zero, settled by a credit posted in the period.
-- Of a bill partitioned among several accounts, the account's lines are its share of the
-- charges and the credits in its name (sp_VELK_FillAccountLines): what it owes, not the bill.
CREATE PROCEDURE sp_VELK_RepSubsidiaryLedger
    @StartDate datetime,
    @EndDate datetime,
    @AccountNum varchar(20),
    @Kind varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @EndDate, 101)))
    -- Only the lines, posted by the end, of the account's admissions (for the unpaid, those
    -- discharged in the period): those it pays, and those it shares in a partition; through
    -- each line table's index of admissions, gathered once: each admission's balance and the
    -- rows printed are both read from them.
    SELECT l.IDNum, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Balance AS Net, l.AccountNum,
        l.HospitalCharge, l.FeeCharge, l.HospitalAmount, l.Side, l.PatientType, l.OfAccount
    INTO #AccountSourceLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      WHERE v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @AccountNum)
                        AND (@Kind <> 'U' OR (v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter)))
      AND l.TransDate < @DayAfter
    CREATE TABLE #LedgerLines (IDNum varchar(10), AccountNum varchar(20), LineID int, TransDate datetime, RefNum varchar(20),
        RevenueID varchar(10), Debit money, Credit money, Net money, HospitalCharge money, FeeCharge money, HospitalAmount money,
        Side varchar(1))
    EXEC sp_VELK_FillAccountLines @DayAfter
    DELETE FROM #LedgerLines WHERE AccountNum <> @AccountNum
    -- The admissions the kind keeps, by what the account's lines come to; their lines are
    -- then printed, each admission found by its number.
    CREATE TABLE #Kept (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #Kept (IDNum)
    SELECT x.IDNum
    FROM #LedgerLines x
    GROUP BY x.IDNum
    HAVING (@Kind = 'U' AND Sum(x.Net) <> 0)
        OR (@Kind = 'F' AND Sum(x.Net) = 0
            AND Max(CASE WHEN x.Credit <> 0 THEN x.TransDate ELSE NULL END) >= @StartDate
            AND Max(CASE WHEN x.Credit <> 0 THEN x.TransDate ELSE NULL END) < @DayAfter)
    SELECT v.IDNum, IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.DcrDate, l.TransDate, IsNull(l.RefNum, '') AS RefNum, IsNull(r.ItemName, IsNull(l.RevenueID, '')) AS Description,
        l.Debit AS Debit,
        l.Credit AS Credit
    FROM #LedgerLines l
    JOIN #Kept k ON k.IDNum = l.IDNum
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    ORDER BY v.DcrDate, v.IDNum, l.TransDate, RefNum
END
