-- Computes the balance of every one of the out-patient visits as of the date (its lines up to the
-- end of that day) into the work table, in place of an earlier computation for that date.
CREATE PROCEDURE sp_VELK_ComputeCloseOutPatients
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkClosingWork WHERE PatientType = 'O'
    INSERT INTO tbVelkClosingWork (ClosingDate, PatientType, IDNum, HospNum, AccountNum, Charges, Credits, Balance)
    SELECT @AsOf, 'O', l.IDNum, Max(v.HospNum), Max(v.AccountNum),
        Sum(CASE WHEN l.DrCr = 'C' THEN 0 ELSE l.Amount END),
        Sum(CASE WHEN l.DrCr = 'C' THEN l.Amount ELSE 0 END),
        Sum(CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END)
    FROM tbBillOPDailyOut l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    WHERE l.TransDate < DateAdd(day, 1, @AsOf)
    GROUP BY l.IDNum
END
