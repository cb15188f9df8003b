-- The receivables of the admissions and visits discharged in a period, one row each, with
-- the charges and credits posted up to the end of the period (vwVelkLedgerLines): hospital
-- bill, professional fees, payments, other credits and the balance (with or without the
-- fees, and then without what was paid or credited on them). A business
-- class keeps the accounts of that class; an account code keeps that account ("PERSONAL":
-- the patients' own accounts). The cut-off variant counts a line by its cut-off date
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
    -- The admissions of the period that the class, account and group keep first; then only
    -- their lines, through each line table's index of admissions, gathered first and summed
    -- after.
    SELECT v.IDNum, v.HospNum, v.PatientType, v.DcrDate, c.AccountNum AS CompanyAccount, c.Company, bc.BusinessClass
    INTO #Receivables
    FROM tbVelkMaster v
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
        AND (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)
        AND (IsNull(@AccountCode, '') = ''
             OR (@AccountCode = 'PERSONAL' AND c.AccountNum IS NULL)
             OR v.AccountNum = @AccountCode)
        AND (@AccountGroup NOT IN (1, 2)
             OR (@AccountGroup = 1 AND c.AccountNum IS NULL)
             OR (@AccountGroup = 2 AND c.AccountNum IS NOT NULL))
    SELECT l.IDNum, l.HospitalCharge, l.FeeCharge,
        l.HospitalPayment + CASE WHEN @WithPF = 1 THEN l.FeePayment ELSE 0 END AS Payment,
        l.HospitalCredit + CASE WHEN @WithPF = 1 THEN l.FeeCredit ELSE 0 END AS Credit
    INTO #ReceivableLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #Receivables)
        AND CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END < DateAdd(day, 1, @EndDate)
    SELECT * FROM (
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(v.CompanyAccount, 'PERSONAL') AS AccountNum,
        IsNull(v.Company, 'PERSONAL') AS Company,
        IsNull(v.BusinessClass, 'PERSONAL ACCOUNTS') AS BusinessClass,
        v.DcrDate, Year(v.DcrDate) AS DcrYear,
        Right('0' + Cast(Month(v.DcrDate) AS varchar(2)), 2) + '/' + Cast(Year(v.DcrDate) AS varchar(4)) AS DcrMonth,
        IsNull(b.HospitalBill, 0) AS HospitalBill,
        CASE WHEN @WithPF = 1 THEN IsNull(b.ProfFee, 0) ELSE 0 END AS ProfFee,
        IsNull(b.Payments, 0) AS Payments,
        IsNull(b.Adjustments, 0) AS Adjustments,
        IsNull(b.HospitalBill, 0) + CASE WHEN @WithPF = 1 THEN IsNull(b.ProfFee, 0) ELSE 0 END
            - IsNull(b.Payments, 0) - IsNull(b.Adjustments, 0) AS Balance,
        IsNull(m.LastName, '') AS LastName, IsNull(m.FirstName, '') AS FirstName
    FROM #Receivables v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN (
        SELECT IDNum, Sum(HospitalCharge) AS HospitalBill, Sum(FeeCharge) AS ProfFee, Sum(Payment) AS Payments,
            Sum(Credit) AS Adjustments
        FROM #ReceivableLines
        GROUP BY IDNum
    ) b ON b.IDNum = v.IDNum
    ) r
    WHERE IsNull(@MinBalance, 0) <= 0 OR r.Balance >= @MinBalance
    ORDER BY r.Company, r.LastName, r.FirstName, r.IDNum
END
