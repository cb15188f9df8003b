-- The bills of the receivables discharged in a period that are still unpaid (charges less
-- credits up to the end of the period), one row per admission or visit.
CREATE PROCEDURE sp_VELK_RepUnpaidBillsMonthly
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the period's admissions, through each line table's index of
    -- admissions, gathered first and summed after.
    SELECT l.IDNum, l.Debit, l.Credit
    INTO #MonthLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v WHERE v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate)
      AND l.TransDate <= @EndDate
    SELECT CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType, v.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate, b.Charges, b.Credits, b.Charges - b.Credits AS Balance
    FROM tbVelkMaster v
    JOIN (SELECT IDNum, Sum(Debit) AS Charges, Sum(Credit) AS Credits FROM #MonthLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate AND b.Charges - b.Credits <> 0
    ORDER BY CASE WHEN v.PatientType = 'O' THEN 2 ELSE 1 END, IsNull(c.Company, 'PERSONAL'), v.IDNum
END
