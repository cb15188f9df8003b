-- Fills the fiscal aging of one user: each paying account's balance as of the report date
-- (lines up to the end of that day), aged by the discharge date of its admissions and
-- visits. With the cut-off only those discharged by the report date count. A bill
-- partitioned among several accounts stands with each of them for what it owes
-- (sp_VELK_FillAccountsOwed), the patient's own part under the patient's own account
-- number, as a personal account is.
CREATE PROCEDURE VELK_GenerateARSummaryReport
    @ReportDate datetime,
    @EmployeeCode varchar(20),
    @CutOff smallint
AS
BEGIN
    SET NOCOUNT ON
    -- Every account's lines posted by the date, nearly the whole ledger: gathered in one
    -- pass, only their balance, and summed after (summed in one statement with the ledger's
    -- lines, every figure of every line would be worked out).
    SELECT l.IDNum, l.Balance
    INTO #SummaryLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate < DateAdd(day, 1, @ReportDate)
    -- The partitioned bills: what each of their accounts owes.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p WHERE p.IDNum IN (SELECT IDNum FROM #SummaryLines)
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    IF EXISTS (SELECT 1 FROM #OwedAdmissions)
    BEGIN
        DECLARE @DayAfter datetime
        SET @DayAfter = DateAdd(day, 1, @ReportDate)
        EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
    END
    DELETE FROM tbVelkARSummaryReport WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkARSummaryReport (EmployeeCode, ReportDate, AccountNum, Company, BusinessClass,
        AgeCurrent, Age30Day, Age60Day, Age90Day, Age120Day, Balance)
    SELECT @EmployeeCode, @ReportDate, x.AccountNum, IsNull(c.Company, 'PERSONAL'), IsNull(bc.BusinessClass, 'PERSONAL ACCOUNTS'),
        Sum(CASE WHEN x.Days <= 30 THEN x.Balance ELSE 0 END),
        Sum(CASE WHEN x.Days > 30 AND x.Days <= 60 THEN x.Balance ELSE 0 END),
        Sum(CASE WHEN x.Days > 60 AND x.Days <= 90 THEN x.Balance ELSE 0 END),
        Sum(CASE WHEN x.Days > 90 AND x.Days <= 120 THEN x.Balance ELSE 0 END),
        Sum(CASE WHEN x.Days > 120 THEN x.Balance ELSE 0 END),
        Sum(x.Balance)
    FROM (
        SELECT v.PayingAccount AS AccountNum, DateDiff(day, IsNull(v.DcrDate, @ReportDate), @ReportDate) AS Days,
            Sum(l.Balance) AS Balance
        FROM #SummaryLines l
        JOIN tbVelkMaster v ON v.IDNum = l.IDNum
        WHERE (@CutOff = 0 OR v.DcrDate < DateAdd(day, 1, @ReportDate))
          AND l.IDNum NOT IN (SELECT IDNum FROM #OwedAdmissions)
        GROUP BY v.IDNum, v.PayingAccount, v.DcrDate
        UNION ALL
        SELECT o.AccountNum, DateDiff(day, IsNull(v.DcrDate, @ReportDate), @ReportDate), o.HospBill + o.ProfFee
        FROM #AccountsOwed o
        JOIN tbVelkMaster v ON v.IDNum = o.IDNum
        WHERE (@CutOff = 0 OR v.DcrDate < DateAdd(day, 1, @ReportDate))
    ) x
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = x.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    GROUP BY x.AccountNum, c.Company, bc.BusinessClass
    HAVING Sum(x.Balance) <> 0
    DROP TABLE #AccountsOwed
    DROP TABLE #OwedAdmissions
END
