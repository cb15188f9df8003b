-- The unpaid bills of the receivables discharged in a period, as they stood at its end:
-- one row per admission or visit for an account (@Summary 0), or for every account one row
-- per company and patient type (@Summary 1) or per company (@Summary 2) with the number of
-- bills.
-- Each paying account has its own part of a bill (sp_VELK_FillPayerFigures): a partitioned
-- bill counts under each of its accounts with that account's share, charges and credits, the
-- patient's own part under "PERSONAL" (with no account number when the bill names none,
-- as a personal account always was).
CREATE PROCEDURE sp_VELK_RepUnpaidBillsByPeriod
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20),
    @Summary smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    DECLARE @After datetime
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    SET @After = DateAdd(day, 1, @EndDate)
    -- The period's admissions (those the account pays, whole or in part, when one is asked),
    -- then each paying account's figures of their lines up to the end of the period.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money,
        ProfFee money, Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)
    -- One account's bills are found from the bills it pays (asked with an OR beside the
    -- period's whole list, every admission of the hospital would be read for its few).
    IF @Summary IN (1, 2)
        INSERT INTO #ShareAdmissions (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v
        WHERE v.DcrDate >= @StartDate AND v.DcrDate < @After
    ELSE
        INSERT INTO #ShareAdmissions (IDNum)
        SELECT DISTINCT v.IDNum FROM vwVelkBillPayers b
        CROSS JOIN tbVelkMaster v
        WHERE b.AccountNum = @Account AND v.IDNum = b.IDNum AND v.DcrDate >= @StartDate AND v.DcrDate < @After
    EXEC sp_VELK_FillPayerFigures @After
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        CASE WHEN IsNull(v.AccountNum, '') = '' AND f.AccountNum = v.HospNum THEN '' ELSE f.AccountNum END AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate,
        f.HospitalBill + f.ProfFee AS Charges, f.Payments + f.Adjustments AS Credits, f.Balance,
        IsNull(m.LastName, '') AS LastName, IsNull(m.FirstName, '') AS FirstName
    INTO #Bills
    FROM #PayerFigures f
    INNER JOIN tbVelkMaster v ON v.IDNum = f.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = f.AccountNum
    WHERE f.Balance <> 0 AND (@Summary IN (1, 2) OR f.AccountNum = @Account)

    IF @Summary = 1
        SELECT AccountNum, Company, PatientType, Count(*) AS Bills, Sum(Charges) AS Charges,
            Sum(Credits) AS Credits, Sum(Balance) AS Balance
        FROM #Bills
        GROUP BY AccountNum, Company, PatientType
        ORDER BY Company, AccountNum, PatientType
    ELSE IF @Summary = 2
        SELECT AccountNum, Company, 'ALL PATIENTS' AS PatientType, Count(*) AS Bills, Sum(Charges) AS Charges,
            Sum(Credits) AS Credits, Sum(Balance) AS Balance
        FROM #Bills
        GROUP BY AccountNum, Company
        ORDER BY Company, AccountNum
    ELSE
        SELECT * FROM #Bills ORDER BY PatientType, DcrDate, LastName, FirstName, IDNum
END
