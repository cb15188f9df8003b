-- The patients discharged from @StartDate to the end of @EndDate's day with a diagnosis and
-- a balance (every line posted by then) of at least @MinBalance, with their first
-- diagnosis; one business class and one paying account when given (empty: all).
CREATE PROCEDURE sp_VELK_RepPatientsWithDiagnosis
    @StartDate datetime,
    @EndDate datetime,
    @ClassCode varchar(10),
    @MinBalance money,
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the period's admissions with a diagnosis (the account's, when one is
    -- asked), through each line table's index of admissions, gathered first and summed after.
    SELECT l.IDNum, l.Balance
    INTO #DiagnosedLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
                        AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum)
                        AND v.IDNum IN (SELECT d.IDNum FROM Patient_Data..tbPatientDiagnosis d))
      AND l.TransDate < DateAdd(day, 1, @EndDate)
    SELECT IsNull(c.AccountNum, 'PERSONAL') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        v.IDNum, v.HospNum, v.DcrDate,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        d.Diagnosis, b.Balance
    FROM tbVelkMaster v
    JOIN (SELECT IDNum, Sum(Balance) AS Balance FROM #DiagnosedLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
    JOIN (SELECT IDNum, Min(DiagnosisID) AS FirstID FROM Patient_Data..tbPatientDiagnosis GROUP BY IDNum) f ON f.IDNum = v.IDNum
    JOIN Patient_Data..tbPatientDiagnosis d ON d.DiagnosisID = f.FirstID
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
      AND b.Balance >= IsNull(@MinBalance, 0)
      AND (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)
      AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum)
    ORDER BY 2, 1, 6, 3
END
