-- Receivable admissions and visits that have no paying account, with their balance.
CREATE PROCEDURE sp_VELK_RepReceivableWithNoAccountNumber
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the admissions without an account, through each line table's index
    -- of admissions, gathered first and summed after.
    SELECT l.IDNum, l.Balance
    INTO #UnaccountedLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v WHERE LTrim(RTrim(IsNull(v.AccountNum, ''))) = '')
    SELECT CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        v.IDNum, v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.AdmDate, v.DcrDate, IsNull(b.Balance, 0) AS Balance
    FROM tbVelkMaster v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN (SELECT IDNum, Sum(Balance) AS Balance FROM #UnaccountedLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
    WHERE LTrim(RTrim(IsNull(v.AccountNum, ''))) = ''
    ORDER BY CASE WHEN v.PatientType = 'O' THEN 2 ELSE 1 END, m.LastName, m.FirstName, v.IDNum
END
