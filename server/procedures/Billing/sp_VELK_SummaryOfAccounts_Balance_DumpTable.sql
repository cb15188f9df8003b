-- Prepares, for one user, the balances the summary of accounts prints with the payment
-- cut-off: per paying account (one account when given), the balance before the first day
-- of the report date's month, the charges of the month up to @ReportDateEnd, the payments
-- and other credits of the month counted by their cut-off date (their posting date when they
-- have none), and the balance they leave. The user's earlier rows are replaced.
--   A bill partitioned among several accounts stands with each of them for its part
-- (sp_VELK_FillAccountsOwed, the patient's own part among the personal accounts): the
-- balance before the month is what the account owed then; its charges of the month, how
-- much its share of the charges grew; its payments, the credits of the month in its name
-- (the primary account's, those in no other account's name).
CREATE PROCEDURE sp_VELK_SummaryOfAccounts_Balance_DumpTable
    @ReportDate datetime,
    @ReportDateEnd datetime,
    @AccountNum varchar(20),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @MonthStart datetime
    DECLARE @DayAfterEnd datetime
    SET @MonthStart = DateAdd(day, 1 - Day(@ReportDate), Convert(datetime, convert(varchar(10), @ReportDate, 101)))
    SET @DayAfterEnd = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @ReportDateEnd, 101)))
    -- The lines are gathered first and summed per account after (summed in one statement
    -- with the ledger's lines, every figure of every line would be worked out): one
    -- account's (those of the bills it pays or shares) through each line table's index of
    -- admissions; every account's, the whole ledger, in one pass.
    CREATE TABLE #SummaryLines (IDNum varchar(10), TransDate datetime, CutOffDate datetime, Balance money, Debit money,
        Credit money, AccountNum varchar(20))
    IF IsNull(@AccountNum, '') = ''
        INSERT INTO #SummaryLines (IDNum, TransDate, CutOffDate, Balance, Debit, Credit, AccountNum)
        SELECT l.IDNum, l.TransDate, l.CutOffDate, l.Balance, l.Debit, l.Credit, l.AccountNum FROM vwVelkLedgerLines l
    ELSE
        INSERT INTO #SummaryLines (IDNum, TransDate, CutOffDate, Balance, Debit, Credit, AccountNum)
        SELECT l.IDNum, l.TransDate, l.CutOffDate, l.Balance, l.Debit, l.Credit, l.AccountNum FROM vwVelkLedgerLines l
        WHERE l.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @AccountNum)

    -- Each account's figures: the bills never partitioned from their lines, under the bill's
    -- paying account.
    CREATE TABLE #SummaryFigures (AccountNum varchar(20), BeginBalance money, Charges money, Payments money)
    INSERT INTO #SummaryFigures (AccountNum, BeginBalance, Charges, Payments)
    SELECT v.PayingAccount AS AccountNum,
        Sum(CASE WHEN l.TransDate < @MonthStart THEN (l.Balance) ELSE 0 END),
        Sum(CASE WHEN l.TransDate >= @MonthStart AND l.TransDate <= @ReportDateEnd THEN l.Debit ELSE 0 END),
        Sum(CASE WHEN l.TransDate >= @MonthStart AND IsNull(l.CutOffDate, l.TransDate) <= @ReportDateEnd THEN l.Credit ELSE 0 END)
    FROM #SummaryLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    WHERE l.IDNum NOT IN (SELECT IDNum FROM tbVelkMultipleCompanyMaster)
    GROUP BY v.PayingAccount

    -- The partitioned bills: each account's part before the month and at its end.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p WHERE p.IDNum IN (SELECT IDNum FROM #SummaryLines)
    IF EXISTS (SELECT 1 FROM #OwedAdmissions)
    BEGIN
        CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
            FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
        CREATE TABLE #SummaryOwed (IDNum varchar(10), AccountNum varchar(20), BeginBalance money, BeginCharges money,
            EndCharges money)
        EXEC sp_VELK_FillAccountsOwed @MonthStart, 0
        INSERT INTO #SummaryOwed (IDNum, AccountNum, BeginBalance, BeginCharges, EndCharges)
        SELECT IDNum, AccountNum, HospBill + ProfFee, HospitalCharge + FeeCharge, 0 FROM #AccountsOwed
        DELETE FROM #AccountsOwed
        EXEC sp_VELK_FillAccountsOwed @DayAfterEnd, 0
        INSERT INTO #SummaryOwed (IDNum, AccountNum, BeginBalance, BeginCharges, EndCharges)
        SELECT IDNum, AccountNum, 0, 0, HospitalCharge + FeeCharge FROM #AccountsOwed
        -- The credits of the month, under the account they name, or the primary account.
        INSERT INTO #SummaryFigures (AccountNum, BeginBalance, Charges, Payments)
        SELECT CASE WHEN EXISTS (SELECT 1 FROM #AccountsOwed o WHERE o.IDNum = l.IDNum AND o.AccountNum = l.AccountNum)
                    THEN l.AccountNum ELSE p.PrimaryAccount END,
            0, 0, l.Credit
        FROM #SummaryLines l
        JOIN tbVelkMultipleCompanyMaster p ON p.IDNum = l.IDNum
        WHERE l.Credit <> 0 AND l.TransDate >= @MonthStart AND IsNull(l.CutOffDate, l.TransDate) <= @ReportDateEnd
        INSERT INTO #SummaryFigures (AccountNum, BeginBalance, Charges, Payments)
        SELECT AccountNum, Sum(BeginBalance), Sum(EndCharges) - Sum(BeginCharges), 0
        FROM #SummaryOwed
        GROUP BY AccountNum
        DROP TABLE #SummaryOwed
        DROP TABLE #AccountsOwed
    END

    BEGIN TRANSACTION
    DELETE FROM tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkSummaryOfAccountsBalance (EmployeeCode, AccountNum, Company, BeginBalance, Charges, Payments, EndBalance)
    SELECT @EmployeeCode, x.AccountNum, x.Company, x.BeginBalance, x.Charges, x.Payments, x.BeginBalance + x.Charges - x.Payments
    FROM (
        SELECT IsNull(c.AccountNum, 'PERSONAL') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
            Sum(f.BeginBalance) AS BeginBalance, Sum(f.Charges) AS Charges, Sum(f.Payments) AS Payments
        FROM #SummaryFigures f
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = f.AccountNum
        WHERE IsNull(@AccountNum, '') = '' OR f.AccountNum = @AccountNum
        GROUP BY IsNull(c.AccountNum, 'PERSONAL'), IsNull(c.Company, 'PERSONAL')
    ) x
    WHERE x.BeginBalance <> 0 OR x.Charges <> 0 OR x.Payments <> 0
    COMMIT TRANSACTION
    DROP TABLE #SummaryFigures
    DROP TABLE #OwedAdmissions
    DROP TABLE #SummaryLines
END
