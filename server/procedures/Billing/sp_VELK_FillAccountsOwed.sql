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
-- Every line is read once: the bills never partitioned have each line table's lines summed
-- per bill in the order of the list, each bill's lines reached through the table's index of
-- admissions, and written as what the account owes without being copied first; the
-- partitioned ones' lines are read by the rule alone.
CREATE PROCEDURE sp_VELK_FillAccountsOwed
    @DayAfter datetime,
    @CutOff smallint = 0,
    @Figures smallint = 1
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #OwedPartitioned (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedPartitioned (IDNum)
    SELECT m.IDNum FROM tbVelkMultipleCompanyMaster m
    WHERE m.IDNum IN (SELECT IDNum FROM #OwedAdmissions)
    -- The bills never partitioned that have no row yet (the count falls as rows are written).
    DECLARE @Whole int
    SET @Whole = (SELECT Count(*) FROM #OwedAdmissions) - (SELECT Count(*) FROM #OwedPartitioned)

    -- The bills never partitioned: one account, the lines' figures. The out-patients' lines
    -- are summed first, by bill; then each bill with in-patients' lines is written with
    -- their sums (only the columns summed worked out: the agings sum two of them, the four
    -- others would cost them a tenth of their time). Read from the list, each bill's lines
    -- come through the table's index of admissions, in the list's order, grouped as they
    -- come; the paying account is read once per bill (its master row is found before its
    -- lines, and the same on each of them: Max only names it).
    CREATE TABLE #OwedOutSums (IDNum varchar(10) PRIMARY KEY, HospBill money, ProfFee money,
        HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    IF @Figures = 0
    BEGIN
        INSERT INTO #OwedOutSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount), 0, 0, 0, 0
        FROM vwVelkOutPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedAdmissions) AND l.IDNum NOT IN (SELECT IDNum FROM #OwedPartitioned)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY l.IDNum
        INSERT INTO #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge, FeeCharge, HospitalPayment,
            HospitalCredit, FeePayment, FeeCredit)
        SELECT a.IDNum, Max(v.PayingAccount),
            Sum(l.HospitalAmount), Sum(l.FeeAmount), 0, 0, 0, 0, 0, 0
        FROM #OwedAdmissions a
        LEFT JOIN tbVelkMaster v ON v.IDNum = a.IDNum
        CROSS JOIN vwVelkInPatientLines l
        WHERE l.IDNum = a.IDNum AND a.IDNum NOT IN (SELECT IDNum FROM #OwedPartitioned)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY a.IDNum
    END
    ELSE
    BEGIN
        INSERT INTO #OwedOutSums (IDNum, HospBill, ProfFee, HospitalPayment, HospitalCredit, FeePayment, FeeCredit)
        SELECT l.IDNum, Sum(l.HospitalAmount), Sum(l.FeeAmount), Sum(l.HospitalPayment), Sum(l.HospitalCredit), Sum(l.FeePayment), Sum(l.FeeCredit)
        FROM vwVelkOutPatientLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #OwedAdmissions) AND l.IDNum NOT IN (SELECT IDNum FROM #OwedPartitioned)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY l.IDNum
        INSERT INTO #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge, FeeCharge, HospitalPayment,
            HospitalCredit, FeePayment, FeeCredit)
        SELECT a.IDNum, Max(v.PayingAccount),
            Sum(l.HospitalAmount), Sum(l.FeeAmount), 0, 0, Sum(l.HospitalPayment), Sum(l.HospitalCredit), Sum(l.FeePayment), Sum(l.FeeCredit)
        FROM #OwedAdmissions a
        LEFT JOIN tbVelkMaster v ON v.IDNum = a.IDNum
        CROSS JOIN vwVelkInPatientLines l
        WHERE l.IDNum = a.IDNum AND a.IDNum NOT IN (SELECT IDNum FROM #OwedPartitioned)
          AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        GROUP BY a.IDNum
    END
    SET @Whole = @Whole - @@ROWCOUNT

    IF EXISTS (SELECT 1 FROM #OwedOutSums)
        -- A bill with lines in both tables (seldom) has its two sums added; the rows written
        -- so far are the bills with in-patients' lines.
        UPDATE t SET HospBill = t.HospBill + o.HospBill, ProfFee = t.ProfFee + o.ProfFee,
            HospitalPayment = t.HospitalPayment + o.HospitalPayment, HospitalCredit = t.HospitalCredit + o.HospitalCredit,
            FeePayment = t.FeePayment + o.FeePayment, FeeCredit = t.FeeCredit + o.FeeCredit
        FROM #AccountsOwed t JOIN #OwedOutSums o ON o.IDNum = t.IDNum
    -- The other bills, when there are any: those with out-patients' lines only, and those with
    -- no line counted yet (nothing owed). Every admission of the list has its master row: the
    -- LEFT JOIN only has the list read first, each master row found by its key (SQLite would
    -- read the whole master table for a short list it has no statistics of).
    IF @Whole > 0
        INSERT INTO #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge, FeeCharge, HospitalPayment,
            HospitalCredit, FeePayment, FeeCredit)
        SELECT a.IDNum, v.PayingAccount, IsNull(o.HospBill, 0), IsNull(o.ProfFee, 0),
            0, 0, IsNull(o.HospitalPayment, 0), IsNull(o.HospitalCredit, 0), IsNull(o.FeePayment, 0), IsNull(o.FeeCredit, 0)
        FROM #OwedAdmissions a
        LEFT JOIN tbVelkMaster v ON v.IDNum = a.IDNum
        LEFT JOIN #OwedOutSums o ON o.IDNum = a.IDNum
        WHERE a.IDNum NOT IN (SELECT IDNum FROM #OwedPartitioned)
          AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill l WHERE l.IDNum = a.IDNum
              AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter)
    DROP TABLE #OwedOutSums

    IF EXISTS (SELECT 1 FROM #OwedPartitioned)
    BEGIN
        -- The partitioned bills' lines as the report counts them (by their cut-off date when
        -- asked), read through each line table's index of admissions (the filter reaches both
        -- tables of the lines' view, nothing is grouped over it): the share rule gives
        -- each account its part and says whose each line's money is.
        CREATE TABLE #ShareAdmissions (IDNum varchar(10))
        INSERT INTO #ShareAdmissions (IDNum) SELECT IDNum FROM #OwedPartitioned
        CREATE TABLE #ShareLines (IDNum varchar(10), AccountNum varchar(20), OfAccount int, IsPaid int, HospitalAmount money, FeeAmount money,
            HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money, OwnerSlot int)
        -- The agings read only what each account owes: the payments' and credits' figures
        -- are not worked out for them.
        IF @Figures = 0
            INSERT INTO #ShareLines (IDNum, AccountNum, OfAccount, IsPaid, HospitalAmount, FeeAmount, HospitalPayment, HospitalCredit,
                FeePayment, FeeCredit)
            SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid, l.HospitalAmount, l.FeeAmount, 0, 0, 0, 0
            FROM vwVelkLedgerLines l
            WHERE l.IDNum IN (SELECT IDNum FROM #OwedPartitioned) AND l.Side <> ''
              AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        ELSE
            INSERT INTO #ShareLines (IDNum, AccountNum, OfAccount, IsPaid, HospitalAmount, FeeAmount, HospitalPayment, HospitalCredit,
                FeePayment, FeeCredit)
            SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid, l.HospitalAmount, l.FeeAmount, l.HospitalPayment, l.HospitalCredit,
                l.FeePayment, l.FeeCredit
            FROM vwVelkLedgerLines l
            WHERE l.IDNum IN (SELECT IDNum FROM #OwedPartitioned) AND l.Side <> ''
              AND (CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END) < @DayAfter
        CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
            ProfFee money)
        EXEC sp_VELK_FillAdmissionSharesOfLines
        -- Each account what it owes and, for the figures, its own payments and credits.
        INSERT INTO #AccountsOwed (IDNum, AccountNum, HospBill, ProfFee, HospitalCharge, FeeCharge, HospitalPayment,
            HospitalCredit, FeePayment, FeeCredit)
        SELECT s.IDNum, s.AccountNum, s.HospBill, s.ProfFee, 0, 0,
            IsNull(c.HospitalPayment, 0), IsNull(c.HospitalCredit, 0), IsNull(c.FeePayment, 0), IsNull(c.FeeCredit, 0)
        FROM #AdmissionShares s
        LEFT JOIN (SELECT IDNum, IsNull(OwnerSlot, 0) AS Slot, Sum(HospitalPayment) AS HospitalPayment,
                       Sum(HospitalCredit) AS HospitalCredit, Sum(FeePayment) AS FeePayment, Sum(FeeCredit) AS FeeCredit
                   FROM #ShareLines
                   WHERE OfAccount = 1 AND @Figures = 1
                   GROUP BY IDNum, IsNull(OwnerSlot, 0)) c ON c.IDNum = s.IDNum AND c.Slot = s.Slot
        DROP TABLE #AdmissionShares
        DROP TABLE #ShareLines
        DROP TABLE #ShareAdmissions
    END
    IF @Figures = 1
        UPDATE #AccountsOwed SET
            HospitalCharge = HospBill + HospitalPayment + HospitalCredit,
            FeeCharge = ProfFee + FeePayment + FeeCredit
    DROP TABLE #OwedPartitioned
END
