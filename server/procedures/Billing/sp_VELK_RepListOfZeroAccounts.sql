-- Receivable admissions and visits discharged on or before a date whose lines up to that
-- date come to nothing, as the ledger's lines say (vwVelkLedgerLines): the accounts that
-- purging may remove.
CREATE PROCEDURE sp_VELK_RepListOfZeroAccounts
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    -- Nearly every admission is discharged by the date: the lines posted by then are gathered
    -- in one pass, only the figures summed, and summed after (summed in one statement with
    -- the ledger's lines, every figure of every line would be worked out).
    SELECT l.IDNum, l.Debit, l.Credit, l.Balance
    INTO #ZeroLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate <= @AsOf
    SELECT CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        v.IDNum, v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company, v.AdmDate, v.DcrDate,
        b.Charges, b.Payments
    FROM tbVelkMaster v
    JOIN (
        SELECT IDNum, Sum(Debit) AS Charges, Sum(Credit) AS Payments, Sum(Balance) AS Balance
        FROM #ZeroLines
        GROUP BY IDNum
    ) b ON b.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE v.DcrDate <= @AsOf AND b.Balance = 0
    ORDER BY CASE WHEN v.PatientType = 'O' THEN 2 ELSE 1 END, m.LastName, m.FirstName, v.IDNum
END
