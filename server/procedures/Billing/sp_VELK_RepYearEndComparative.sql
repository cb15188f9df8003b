-- Each paying account's receivable balance at a year's end beside its balance a year
-- before. @CutOff 1 counts only admissions and visits discharged by the date; @ExcludePF 1
-- leaves the professional-fee lines ("P") out. A bill partitioned among several accounts
-- stands with each of them for what it owed at each date (sp_VELK_FillAccountsOwed), the
-- patient's own part under the patient's own account number, as a personal account is.
CREATE PROCEDURE sp_VELK_RepYearEndComparative
    @EndDate datetime,
    @CutOff smallint,
    @ExcludePF smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @PrevEnd datetime
    SET @PrevEnd = DateAdd(year, -1, @EndDate)
    -- Every line's part of the two balances, gathered in one pass and summed per account
    -- after (summed in one statement with the ledger's lines, every figure of every line
    -- would be worked out).
    SELECT l.IDNum,
        CASE WHEN l.TransDate < DateAdd(day, 1, @EndDate) THEN l.Balance ELSE 0 END AS Balance,
        CASE WHEN l.TransDate < DateAdd(day, 1, @PrevEnd) THEN l.Balance ELSE 0 END AS PrevBalance
    INTO #YearEndLines
    FROM vwVelkLedgerLines l
    WHERE @ExcludePF = 0 OR l.Side <> 'F'
    -- The partitioned bills: what each of their accounts owed at each date.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p JOIN tbVelkMaster v ON v.IDNum = p.IDNum
    WHERE @CutOff = 0 OR v.DcrDate < DateAdd(day, 1, @EndDate)
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    CREATE TABLE #YearEndOwed (AccountNum varchar(20), Balance money, PrevBalance money)
    IF EXISTS (SELECT 1 FROM #OwedAdmissions)
    BEGIN
        DECLARE @DayAfter datetime
        SET @DayAfter = DateAdd(day, 1, @EndDate)
        EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
        INSERT INTO #YearEndOwed (AccountNum, Balance, PrevBalance)
        SELECT AccountNum, HospBill + CASE WHEN @ExcludePF = 0 THEN ProfFee ELSE 0 END, 0 FROM #AccountsOwed
        DELETE FROM #AccountsOwed
        SET @DayAfter = DateAdd(day, 1, @PrevEnd)
        EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
        INSERT INTO #YearEndOwed (AccountNum, Balance, PrevBalance)
        SELECT AccountNum, 0, HospBill + CASE WHEN @ExcludePF = 0 THEN ProfFee ELSE 0 END FROM #AccountsOwed
    END
    SELECT IsNull(x.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        Sum(x.Balance) AS Balance,
        Sum(x.PrevBalance) AS PrevBalance
    FROM (
        SELECT v.PayingAccount AS AccountNum, l.Balance, l.PrevBalance
        FROM #YearEndLines l
        JOIN tbVelkMaster v ON v.IDNum = l.IDNum
        WHERE (@CutOff = 0 OR v.DcrDate < DateAdd(day, 1, @EndDate))
          AND l.IDNum NOT IN (SELECT IDNum FROM tbVelkMultipleCompanyMaster)
        UNION ALL
        SELECT AccountNum, Balance, PrevBalance FROM #YearEndOwed
    ) x
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = x.AccountNum
    GROUP BY x.AccountNum, c.Company
    ORDER BY IsNull(c.Company, 'PERSONAL')
END
