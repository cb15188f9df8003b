-- The unpaid bills of the receivables discharged in a period, as they stood at its end:
-- one row per admission or visit for an account (@Summary 0), or for every account one row
-- per company and patient type (@Summary 1) or per company (@Summary 2) with the number of
-- bills.
CREATE PROCEDURE sp_VELK_RepUnpaidBillsByPeriod
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20),
    @Summary smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    -- Only the lines of the period's admissions (the account's, when one is asked), through
    -- each line table's index of admissions, gathered first and summed after.
    SELECT l.IDNum, l.Debit, l.Credit
    INTO #BillLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
                        AND (@Summary IN (1, 2) OR v.AccountNum = @Account))
      AND l.TransDate < DateAdd(day, 1, @EndDate)
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(v.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate,
        b.Charges, b.Credits, b.Charges - b.Credits AS Balance,
        IsNull(m.LastName, '') AS LastName, IsNull(m.FirstName, '') AS FirstName
    INTO #Bills
    FROM tbVelkMaster v
    INNER JOIN (SELECT IDNum, Sum(Debit) AS Charges, Sum(Credit) AS Credits FROM #BillLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
        AND b.Charges - b.Credits <> 0
        AND (@Summary IN (1, 2) OR v.AccountNum = @Account)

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
