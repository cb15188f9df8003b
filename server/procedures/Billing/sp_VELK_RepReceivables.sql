-- The receivables of the admissions and visits discharged in a period, one row for each
-- paying account of each, with the charges and credits posted up to the end of the period
-- (vwVelkLedgerLines) that are that account's (sp_VELK_FillAccountsOwed: a partitioned
-- bill's shares by the share rule): hospital bill, professional fees, payments, other
-- credits and the balance (with or without the fees, and then without what was paid or
-- credited on them). A business class keeps the accounts of that class; an account code
-- keeps that account ("PERSONAL": the patients' own accounts, the patient's own part of a
-- partitioned bill among them). The cut-off variant counts a line by its cut-off date
-- (its posting date when it has none) instead of its posting date. A minimum balance above
-- zero keeps the receivables whose balance reaches it. The account group keeps the patients'
-- own accounts (1) or the company accounts (2); any other number both.
CREATE PROCEDURE sp_VELK_RepReceivables
    @StartDate datetime,
    @EndDate datetime,
    @ClassCode varchar(10),
    @AccountCode varchar(20),
    @AccountFlag smallint,
    @WithPF smallint,
    @CutOff smallint,
    @MinBalance money,
    @AccountGroup smallint = 3
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, @EndDate)
    -- The admissions of the period that the class, account and group may keep: those whose
    -- paying account they keep, and the partitioned ones (naming the account, for one company
    -- account), whose other accounts the share rule finds.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT v.IDNum
    FROM tbVelkMaster v
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
        AND (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)
        AND (IsNull(@AccountCode, '') = ''
             OR (@AccountCode = 'PERSONAL' AND c.AccountNum IS NULL)
             OR v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @AccountCode))
        AND (@AccountGroup NOT IN (1, 2)
             OR (@AccountGroup = 1 AND c.AccountNum IS NULL)
             OR (@AccountGroup = 2 AND c.AccountNum IS NOT NULL))
    DECLARE @PartitionAccount varchar(20)
    SET @PartitionAccount = CASE WHEN IsNull(@AccountCode, '') = 'PERSONAL' THEN '' ELSE IsNull(@AccountCode, '') END
    EXEC sp_VELK_AddPartitionedAdmissions @StartDate, @DayAfter, @PartitionAccount
    -- Each paying account's part of each of them: what it owes, what was paid and credited on
    -- its behalf, and its charges (the patient's own part of a partitioned bill under the
    -- patient's own account, which has no company row: PERSONAL).
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, @CutOff
    SELECT v.IDNum, v.HospNum, v.PatientType, v.DcrDate, c.AccountNum AS CompanyAccount, c.Company, bc.BusinessClass,
        o.HospitalCharge AS HospitalBill, o.FeeCharge AS ProfFee,
        o.HospitalPayment + CASE WHEN @WithPF = 1 THEN o.FeePayment ELSE 0 END AS Payments,
        o.HospitalCredit + CASE WHEN @WithPF = 1 THEN o.FeeCredit ELSE 0 END AS Adjustments
    INTO #Receivables
    FROM #AccountsOwed o
    JOIN tbVelkMaster v ON v.IDNum = o.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    WHERE (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)
        AND (IsNull(@AccountCode, '') = ''
             OR (@AccountCode = 'PERSONAL' AND c.AccountNum IS NULL)
             OR o.AccountNum = @AccountCode)
        AND (@AccountGroup NOT IN (1, 2)
             OR (@AccountGroup = 1 AND c.AccountNum IS NULL)
             OR (@AccountGroup = 2 AND c.AccountNum IS NOT NULL))
    SELECT * FROM (
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(v.CompanyAccount, 'PERSONAL') AS AccountNum,
        IsNull(v.Company, 'PERSONAL') AS Company,
        IsNull(v.BusinessClass, 'PERSONAL ACCOUNTS') AS BusinessClass,
        v.DcrDate, Year(v.DcrDate) AS DcrYear,
        Right('0' + Cast(Month(v.DcrDate) AS varchar(2)), 2) + '/' + Cast(Year(v.DcrDate) AS varchar(4)) AS DcrMonth,
        v.HospitalBill,
        CASE WHEN @WithPF = 1 THEN v.ProfFee ELSE 0 END AS ProfFee,
        v.Payments,
        v.Adjustments,
        v.HospitalBill + CASE WHEN @WithPF = 1 THEN v.ProfFee ELSE 0 END - v.Payments - v.Adjustments AS Balance,
        IsNull(m.LastName, '') AS LastName, IsNull(m.FirstName, '') AS FirstName
    FROM #Receivables v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    ) r
    WHERE IsNull(@MinBalance, 0) <= 0 OR r.Balance >= @MinBalance
    ORDER BY r.Company, r.LastName, r.FirstName, r.IDNum
END
