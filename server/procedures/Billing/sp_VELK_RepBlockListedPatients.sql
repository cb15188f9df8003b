-- The blocklisted patients (status "B") with their address, their receivable accounts and
-- what they still owe on them.
CREATE PROCEDURE sp_VELK_RepBlockListedPatients
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the blocklisted patients' admissions, through each line table's index
    -- of admissions, gathered first and summed after (a sum per patient would read the
    -- ledger's lines once for each patient).
    SELECT v.IDNum, v.HospNum
    INTO #BlockedAdmissions
    FROM tbVelkMaster v
    WHERE v.HospNum IN (SELECT p.HospNum FROM Patient_Data..tbMaster p WHERE p.PatientStatus = 'B' AND Unicode(p.PatientStatus) = 66)
    SELECT l.IDNum, l.Balance
    INTO #BlockedLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #BlockedAdmissions)
    SELECT m.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        LTrim(IsNull(m.HouseStreet, '') + ' ' + IsNull(m.Barangay, '') + ' ' + IsNull(z.Town, '')) AS Address,
        m.TelNum,
        (SELECT Count(*) FROM tbVelkMaster v WHERE v.HospNum = m.HospNum) AS Accounts,
        IsNull(b.Balance, 0) AS Balance
    FROM Patient_Data..tbMaster m
    LEFT JOIN Build_File..tbcoAddress z ON z.ZipCode = m.ZipCode
    LEFT JOIN (SELECT a.HospNum, Sum(l.Balance) AS Balance
               FROM #BlockedLines l
               JOIN #BlockedAdmissions a ON a.IDNum = l.IDNum
               GROUP BY a.HospNum) b ON b.HospNum = m.HospNum
    WHERE m.PatientStatus = 'B' AND Unicode(m.PatientStatus) = 66
    ORDER BY m.LastName, m.FirstName, m.HospNum
END
