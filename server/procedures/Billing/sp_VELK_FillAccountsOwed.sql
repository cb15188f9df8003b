-- Fills the caller's #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge,
-- FeeCharge, HospitalPayment, HospitalCredit, FeePayment, FeeCredit) with what each paying
-- account owes of each admission or visit of the caller's #OwedAdmissions (IDNum), counting
-- the lines dated before @DayAfter (by their cut-off date, their posting date when they have
-- none, when @CutOff is 1): the readers that work by account (agings, receivables) read it.
--   A bill never partitioned is owed whole by its own paying account (the patient's own
-- account number when it names none): its lines' figures as they stand. A partitioned bill
-- is owed by each of its accounts as the share rule gives it
-- (sp_VELK_FillAdmissionSharesOfLines, all the partitioned bills at once); the payments and other credits in a slot
-- account's name are that account's, every other one the primary account's, and each account's charges
-- are what it owes and what was credited on its behalf. The accounts' figures add up to the
-- bill's, side by side: what the rule moves from one side to the other (a credit on the bill
-- settling the fees) and, with the cut-off dates, what those move in or out of the period
-- (the rule reads the lines by their posting date) stand with the primary account.
--   @Figures 0: only HospBill and ProfFee are wanted (the agings): the charges, payments and
-- credits are not worked out (0).
-- Every line is read once, as a bill's balance is: each line table's lines summed per bill
-- in the order of the table's index of admissions. Of the partitioned bills the credits are
-- read again by name (what the rule and the credits in each name need): only their credit
-- lines, a small part of the lines.
CREATE PROCEDURE sp_VELK_FillAccountsOwed
    @DayAfter datetime,
    @CutOff smallint = 0,
    @Figures smallint = 1
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #OwedPartitioned (IDNum varchar(10) PRIMARY KEY, PrimaryAccount varchar(20))
    INSERT INTO #OwedPartitioned (IDNum, PrimaryAccount)
    SELECT m.IDNum, m.PrimaryAccount FROM tbVelkMultipleCompanyMaster m
    WHERE m.IDNum IN (SELECT IDNum FROM #OwedAdmissions)

    -- Each bill's figures: one grouped pass over each line table's lines, reached from the
    -- bills through the table's index of admissions, only the columns summed worked out (the
    -- agings sum two of them: the four others would cost them a tenth of their time).
    CREATE TABLE #OwedTableSums (IDNum varchar(10) PRIMARY KEY, HospBill money, ProfFee money,
        HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    CREATE TABLE #OwedOutSums (IDNum varchar(10) PRIMARY KEY, HospBill money, ProfFee money,
        HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    IF @Figures = 0
    BEGIN
        INSERT INTO #OwedTableSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount), 0, 0, 0, 0
        FROM vwVelkInPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedAdmissions)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY l.IDNum
        INSERT INTO #OwedOutSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount), 0, 0, 0, 0
        FROM vwVelkOutPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedAdmissions)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY l.IDNum
    END
    ELSE
    BEGIN
        INSERT INTO #OwedTableSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount), Sum(l.HospitalPayment), Sum(l.HospitalCredit), Sum(l.FeePayment), Sum(l.FeeCredit)
        FROM vwVelkInPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedAdmissions)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY l.IDNum
        INSERT INTO #OwedOutSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount), Sum(l.HospitalPayment), Sum(l.HospitalCredit), Sum(l.FeePayment), Sum(l.FeeCredit)
        FROM vwVelkOutPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedAdmissions)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY l.IDNum
    END

    -- A bill with lines in both tables (seldom) has its two sums added.
    IF EXISTS (SELECT 1 FROM #OwedOutSums)
    BEGIN
        UPDATE t SET HospBill = t.HospBill + o.HospBill, ProfFee = t.ProfFee + o.ProfFee,
            HospitalPayment = t.HospitalPayment + o.HospitalPayment, HospitalCredit = t.HospitalCredit + o.HospitalCredit,
            FeePayment = t.FeePayment + o.FeePayment, FeeCredit = t.FeeCredit + o.FeeCredit
        FROM #OwedTableSums t JOIN #OwedOutSums o ON o.IDNum = t.IDNum
        INSERT INTO #OwedTableSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit FROM #OwedOutSums
        WHERE IDNum NOT IN (SELECT IDNum FROM #OwedTableSums)
    END
    DROP TABLE #OwedOutSums

    -- The bills never partitioned: one account, the lines' figures (nothing owed when the
    -- bill has no line yet). Every admission of the list has its master row: the LEFT JOIN
    -- only has the list read first, each master row found by its key (SQLite would read
    -- the whole master table for a short list it has no statistics of).
    INSERT INTO #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge, FeeCharge, HospitalPayment,
        HospitalCredit, FeePayment, FeeCredit)
    SELECT v.IDNum, IsNull(NullIf(LTrim(RTrim(v.AccountNum)), ''), v.HospNum), IsNull(b.HospBill, 0), IsNull(b.ProfFee, 0),
        0, 0, IsNull(b.HospitalPayment, 0), IsNull(b.HospitalCredit, 0), IsNull(b.FeePayment, 0), IsNull(b.FeeCredit, 0)
    FROM #OwedAdmissions a
    LEFT JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    LEFT JOIN #OwedTableSums b ON b.IDNum = a.IDNum
    WHERE a.IDNum NOT IN (SELECT IDNum FROM #OwedPartitioned)

    IF EXISTS (SELECT 1 FROM #OwedPartitioned)
    BEGIN
        -- The credits in the names of the bills' slot accounts. What was credited in their
        -- names is theirs (every other credit, in the primary account's name or in none, is
        -- the primary account's): only those lines are read again, by name. Those the rule
        -- counts (posted before the day) and those the report counts (Counted: by their
        -- cut-off date when asked). Each bill's lines are read once, through the table's
        -- index of admissions; every credit has the mark "C" or "P", and the mark and name
        -- are tested before a line's kind is worked out.
        CREATE TABLE #OwedCredits (IDNum varchar(10), AccountNum varchar(20), Posted int, Counted int, HospBill money, ProfFee money,
            HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
        INSERT INTO #OwedCredits (IDNum, AccountNum, Posted, Counted, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, l.AccountNum,
            CASE WHEN @CutOff = 0 OR l.TransDate < @DayAfter THEN 1 ELSE 0 END,
            CASE WHEN @CutOff = 0 OR IsNull(l.CutOffDate, l.TransDate) < @DayAfter THEN 1 ELSE 0 END,
            Sum(l.HospitalAmount), Sum(l.FeeAmount), Sum(l.HospitalPayment), Sum(l.HospitalCredit), Sum(l.FeePayment), Sum(l.FeeCredit)
        FROM vwVelkInPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedPartitioned) AND l.DrCr IN ('C', 'P')
          AND EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum = l.IDNum
                      AND l.AccountNum IN (m.Account1, m.Account2, m.Account3, m.Account4, m.Account5))
          AND l.IsCredit = 1
          AND (l.TransDate < @DayAfter OR (@CutOff = 1 AND IsNull(l.CutOffDate, l.TransDate) < @DayAfter))
        GROUP BY l.IDNum, l.AccountNum, CASE WHEN @CutOff = 0 OR l.TransDate < @DayAfter THEN 1 ELSE 0 END,
            CASE WHEN @CutOff = 0 OR IsNull(l.CutOffDate, l.TransDate) < @DayAfter THEN 1 ELSE 0 END
        INSERT INTO #OwedCredits (IDNum, AccountNum, Posted, Counted, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, l.AccountNum,
            CASE WHEN @CutOff = 0 OR l.TransDate < @DayAfter THEN 1 ELSE 0 END,
            CASE WHEN @CutOff = 0 OR IsNull(l.CutOffDate, l.TransDate) < @DayAfter THEN 1 ELSE 0 END,
            Sum(l.HospitalAmount), Sum(l.FeeAmount), Sum(l.HospitalPayment), Sum(l.HospitalCredit), Sum(l.FeePayment), Sum(l.FeeCredit)
        FROM vwVelkOutPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedPartitioned) AND l.DrCr IN ('C', 'P')
          AND EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum = l.IDNum
                      AND l.AccountNum IN (m.Account1, m.Account2, m.Account3, m.Account4, m.Account5))
          AND l.IsCredit = 1
          AND (l.TransDate < @DayAfter OR (@CutOff = 1 AND IsNull(l.CutOffDate, l.TransDate) < @DayAfter))
        GROUP BY l.IDNum, l.AccountNum, CASE WHEN @CutOff = 0 OR l.TransDate < @DayAfter THEN 1 ELSE 0 END,
            CASE WHEN @CutOff = 0 OR IsNull(l.CutOffDate, l.TransDate) < @DayAfter THEN 1 ELSE 0 END

        -- What was credited in each slot account's name (for the payments and credits columns).
        CREATE TABLE #OwedNamed (IDNum varchar(10), AccountNum varchar(20), HospitalPayment money, HospitalCredit money,
            FeePayment money, FeeCredit money, PRIMARY KEY (IDNum, AccountNum))
        IF @Figures = 1
            INSERT INTO #OwedNamed (IDNum, AccountNum, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
            SELECT IDNum, AccountNum, Sum(HospitalPayment), Sum(HospitalCredit), Sum(FeePayment), Sum(FeeCredit)
            FROM #OwedCredits
            WHERE Counted = 1
            GROUP BY IDNum, AccountNum

        -- The rule's lines: each bill's credits by name, and the rest of its lines as one. The
        -- rule counts the lines posted before the day: with the cut-off dates, those are not
        -- the report's, and the bills' figures are read again by their posting dates.
        CREATE TABLE #OwedPosted (IDNum varchar(10), HospBill money, ProfFee money)
        IF @CutOff = 1
        BEGIN
            INSERT INTO #OwedPosted (IDNum, HospBill, ProfFee)
            SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount) FROM vwVelkInPatientLines l
            WHERE l.IDNum IN (SELECT IDNum FROM #OwedPartitioned) AND l.TransDate < @DayAfter
            GROUP BY l.IDNum
            INSERT INTO #OwedPosted (IDNum, HospBill, ProfFee)
            SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount) FROM vwVelkOutPatientLines l
            WHERE l.IDNum IN (SELECT IDNum FROM #OwedPartitioned) AND l.TransDate < @DayAfter
            GROUP BY l.IDNum
        END
        ELSE
            INSERT INTO #OwedPosted (IDNum, HospBill, ProfFee)
            SELECT p.IDNum, IsNull(b.HospBill, 0), IsNull(b.ProfFee, 0)
            FROM #OwedPartitioned p LEFT JOIN #OwedTableSums b ON b.IDNum = p.IDNum
        CREATE TABLE #ShareAdmissions (IDNum varchar(10))
        INSERT INTO #ShareAdmissions (IDNum) SELECT IDNum FROM #OwedPartitioned
        CREATE TABLE #ShareLines (IDNum varchar(10), AccountNum varchar(20), IsCredit int, HospitalAmount money, FeeAmount money)
        INSERT INTO #ShareLines (IDNum, AccountNum, IsCredit, HospitalAmount, FeeAmount)
        SELECT IDNum, AccountNum, 1, HospBill, ProfFee FROM #OwedCredits WHERE Posted = 1
        INSERT INTO #ShareLines (IDNum, AccountNum, IsCredit, HospitalAmount, FeeAmount)
        SELECT p.IDNum, NULL, 0, p.HospBill - IsNull(c.HospBill, 0), p.ProfFee - IsNull(c.ProfFee, 0)
        FROM (SELECT IDNum, Sum(HospBill) AS HospBill, Sum(ProfFee) AS ProfFee FROM #OwedPosted GROUP BY IDNum) p
        LEFT JOIN (SELECT IDNum, Sum(HospBill) AS HospBill, Sum(ProfFee) AS ProfFee FROM #OwedCredits WHERE Posted = 1 GROUP BY IDNum) c
            ON c.IDNum = p.IDNum

        CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
            ProfFee money, Whole money)
        EXEC sp_VELK_FillAdmissionSharesOfLines
        -- Each slot's account its share and what was credited in its name; the primary
        -- account the bill as its lines give it (every side, by the report's dates) less
        -- what the slots took, and every credit not in a slot account's name. The accounts'
        -- figures add up to the bill's. An account in two places of a bill is one row.
        INSERT INTO #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge, FeeCharge, HospitalPayment,
            HospitalCredit, FeePayment, FeeCredit)
        SELECT x.IDNum, x.AccountNum, Sum(x.HospBill), Sum(x.ProfFee), 0, 0,
            Sum(x.HospitalPayment), Sum(x.HospitalCredit), Sum(x.FeePayment), Sum(x.FeeCredit)
        FROM (SELECT s.IDNum, s.AccountNum, s.HospBill, s.ProfFee,
                  0 AS HospitalPayment, 0 AS HospitalCredit, 0 AS FeePayment, 0 AS FeeCredit
              FROM #AdmissionShares s
              WHERE s.Slot > 0
              UNION ALL
              SELECT p.IDNum, p.PrimaryAccount, IsNull(b.HospBill, 0), IsNull(b.ProfFee, 0),
                  IsNull(b.HospitalPayment, 0), IsNull(b.HospitalCredit, 0), IsNull(b.FeePayment, 0), IsNull(b.FeeCredit, 0)
              FROM #OwedPartitioned p
              LEFT JOIN #OwedTableSums b ON b.IDNum = p.IDNum
              WHERE IsNull(p.PrimaryAccount, '') <> ''
              UNION ALL
              SELECT s.IDNum, p.PrimaryAccount, -s.HospBill, -s.ProfFee, 0, 0, 0, 0
              FROM #AdmissionShares s
              JOIN #OwedPartitioned p ON p.IDNum = s.IDNum
              WHERE s.Slot > 0 AND IsNull(p.PrimaryAccount, '') <> ''
              UNION ALL
              SELECT n.IDNum, n.AccountNum, 0, 0, n.HospitalPayment, n.HospitalCredit, n.FeePayment, n.FeeCredit
              FROM #OwedNamed n
              JOIN #OwedPartitioned p ON p.IDNum = n.IDNum
              WHERE n.AccountNum <> IsNull(p.PrimaryAccount, '')
              UNION ALL
              SELECT n.IDNum, p.PrimaryAccount, 0, 0, -n.HospitalPayment, -n.HospitalCredit, -n.FeePayment, -n.FeeCredit
              FROM #OwedNamed n
              JOIN #OwedPartitioned p ON p.IDNum = n.IDNum
              WHERE n.AccountNum <> IsNull(p.PrimaryAccount, '') AND IsNull(p.PrimaryAccount, '') <> '') x
        GROUP BY x.IDNum, x.AccountNum

        DROP TABLE #OwedNamed
        DROP TABLE #OwedPosted
        DROP TABLE #OwedCredits
        DROP TABLE #AdmissionShares
        DROP TABLE #ShareLines
        DROP TABLE #ShareAdmissions
    END
    IF @Figures = 1
        UPDATE #AccountsOwed SET
            HospitalCharge = HospBill + HospitalPayment + HospitalCredit,
            FeeCharge = ProfFee + FeePayment + FeeCredit
    DROP TABLE #OwedTableSums
    DROP TABLE #OwedPartitioned
END
