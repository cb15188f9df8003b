-- Prepares, for one user, the balances the summary of accounts prints with the payment
-- cut-off: per paying account (one account when given), the balance before the first day
-- of the report date's month, the charges of the month up to @ReportDateEnd, the payments
-- and other credits of the month counted by their cut-off date (their posting date when they
-- have none), and the balance they leave. The user's earlier rows are replaced.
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
    SET @MonthStart = DateAdd(day, 1 - Day(@ReportDate), Convert(datetime, convert(varchar(10), @ReportDate, 101)))
    -- The lines are gathered first and summed per account after (summed in one statement
    -- with the ledger's lines, every figure of every line would be worked out): one
    -- account's through each line table's index of admissions; every account's, the whole
    -- ledger, in one pass.
    CREATE TABLE #SummaryLines (IDNum varchar(10), TransDate datetime, CutOffDate datetime, Balance money, Debit money, Credit money)
    IF IsNull(@AccountNum, '') = ''
        INSERT INTO #SummaryLines (IDNum, TransDate, CutOffDate, Balance, Debit, Credit)
        SELECT l.IDNum, l.TransDate, l.CutOffDate, l.Balance, l.Debit, l.Credit FROM vwVelkLedgerLines l
    ELSE
        INSERT INTO #SummaryLines (IDNum, TransDate, CutOffDate, Balance, Debit, Credit)
        SELECT l.IDNum, l.TransDate, l.CutOffDate, l.Balance, l.Debit, l.Credit FROM vwVelkLedgerLines l
        WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v WHERE v.AccountNum = @AccountNum)
    BEGIN TRANSACTION
    DELETE FROM tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkSummaryOfAccountsBalance (EmployeeCode, AccountNum, Company, BeginBalance, Charges, Payments, EndBalance)
    SELECT @EmployeeCode, x.AccountNum, x.Company, x.BeginBalance, x.Charges, x.Payments, x.BeginBalance + x.Charges - x.Payments
    FROM (
        SELECT IsNull(c.AccountNum, 'PERSONAL') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
            Sum(CASE WHEN l.TransDate < @MonthStart THEN (l.Balance) ELSE 0 END) AS BeginBalance,
            Sum(CASE WHEN l.TransDate >= @MonthStart AND l.TransDate <= @ReportDateEnd THEN l.Debit ELSE 0 END) AS Charges,
            Sum(CASE WHEN l.TransDate >= @MonthStart AND IsNull(l.CutOffDate, l.TransDate) <= @ReportDateEnd THEN l.Credit ELSE 0 END) AS Payments
        FROM #SummaryLines l
        JOIN tbVelkMaster v ON v.IDNum = l.IDNum
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
        GROUP BY IsNull(c.AccountNum, 'PERSONAL'), IsNull(c.Company, 'PERSONAL')
    ) x
    WHERE x.BeginBalance <> 0 OR x.Charges <> 0 OR x.Payments <> 0
    COMMIT TRANSACTION
    DROP TABLE #SummaryLines
END
