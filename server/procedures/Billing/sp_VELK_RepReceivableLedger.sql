-- The receivable ledger of a patient: the lines of every admission and visit of the
-- patient that is a receivable, by admission, in the order they were posted. The mode
-- chooses the lines: "C" complete without the doctors' fees (and what settles them), "P"
-- complete with them, "M" only the medicines (pharmacy charges), "E" everything but the
-- doctors' fees and the medicines. Debit and credit are the line's amount on its side
-- (vwVelkLedgerLines). A line is headed as vwVelkHeadedLines says, as the statements head it.
CREATE PROCEDURE sp_VELK_RepReceivableLedger
    @HospNum varchar(8),
    @Mode varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT x.IDNum, x.PatientType, x.AccountNum, x.Company, x.AdmDate, x.DcrDate,
        x.TransDate, x.RefNum, x.RevenueID, x.Revenue, x.Debit, x.Credit, x.Debit - x.Credit AS Net
    FROM (
        SELECT v.IDNum, CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
            IsNull(v.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, v.AdmDate, v.DcrDate,
            l.TransDate, l.RefNum, IsNull(l.RevenueID, '') AS RevenueID,
            IsNull(l.Heading, '') AS Revenue,
            l.Debit, l.Credit, l.Side, l.LineID
        FROM tbVelkMaster v
        JOIN vwVelkHeadedLines l ON l.IDNum = v.IDNum
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
        WHERE v.HospNum = @HospNum AND l.Side <> ''
    ) x
    WHERE (@Mode = 'P')
       OR (@Mode = 'C' AND x.Side = 'H')
       OR (@Mode = 'M' AND x.RevenueID = 'PH' AND x.Debit <> 0)
       OR (@Mode = 'E' AND x.Side = 'H' AND x.RevenueID <> 'PH')
    ORDER BY x.AdmDate, x.IDNum, x.TransDate, x.LineID
END
