-- Computes the balance of every one of the out-patient visits as of the date (its lines up to the
-- end of that day) into the work table, in place of an earlier computation for that date.
CREATE PROCEDURE sp_VELK_ComputeCloseOutPatients
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    -- Every one of the out-patients' lines posted by the date, gathered in one pass, only the
    -- figures summed, and summed after (summed in one statement with the ledger's lines, every
    -- figure of every line would be worked out).
    SELECT l.IDNum, l.Debit, l.Credit, l.Balance
    INTO #ClosingLines
    FROM vwVelkLedgerLines l
    WHERE l.PatientType = 'O' AND l.TransDate < DateAdd(day, 1, @AsOf)
    DELETE FROM tbVelkClosingWork WHERE PatientType = 'O'
    INSERT INTO tbVelkClosingWork (ClosingDate, PatientType, IDNum, HospNum, AccountNum, Charges, Credits, Balance)
    SELECT @AsOf, 'O', l.IDNum, Max(v.HospNum), Max(v.AccountNum),
        Sum(l.Debit),
        Sum(l.Credit),
        Sum(l.Balance)
    FROM #ClosingLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    GROUP BY l.IDNum
END
