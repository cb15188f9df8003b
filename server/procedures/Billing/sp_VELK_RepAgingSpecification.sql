-- The aging of the receivables of the paying accounts of one business class: each account's
-- admissions and visits (in-patients "1", out-patients "2", both "3") discharged from the
-- start to the end date, with the balance of the lines posted up to the end date put in the
-- bucket of its age in days since discharge.
CREATE PROCEDURE sp_VELK_RepAgingSpecification
    @BusinessClass varchar(10),
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the period's admissions of the class's accounts, through each line
    -- table's index of admissions, gathered first and summed after (a sum per admission
    -- would read the ledger's lines once for each admission).
    SELECT l.IDNum, l.Balance
    INTO #SpecificationLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
                      WHERE c.BusinessClassID = @BusinessClass AND v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate)
      AND l.TransDate <= @EndDate
    SELECT c.AccountNum, c.Company, IsNull(k.BusinessClass, c.BusinessClassID) AS BusinessClass,
        a.IDNum, a.HospNum, a.PatientName, a.DcrDate, a.Days,
        CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END AS Current30,
        CASE WHEN a.Days > 30 AND a.Days <= 60 THEN a.Balance ELSE 0 END AS Days60,
        CASE WHEN a.Days > 60 AND a.Days <= 90 THEN a.Balance ELSE 0 END AS Days90,
        CASE WHEN a.Days > 90 AND a.Days <= 120 THEN a.Balance ELSE 0 END AS Days120,
        CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END AS Over120,
        a.Balance
    FROM (
        SELECT v.IDNum, v.HospNum, v.AccountNum, v.DcrDate,
            IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
            DateDiff(day, v.DcrDate, @EndDate) AS Days,
            IsNull(b.Balance, 0) AS Balance
        FROM tbVelkMaster v
        LEFT JOIN (SELECT IDNum, Sum(Balance) AS Balance FROM #SpecificationLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
        WHERE v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate
          AND (@PatientType = '3' OR (@PatientType = '1' AND v.PatientType = 'I') OR (@PatientType = '2' AND v.PatientType = 'O'))
    ) a
    JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
    WHERE c.BusinessClassID = @BusinessClass AND a.Balance <> 0
    ORDER BY c.Company, c.AccountNum, a.DcrDate, a.IDNum
END
