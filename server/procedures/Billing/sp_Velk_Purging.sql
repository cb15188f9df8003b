-- Removes the receivables that the list of zero accounts lists for the date: admissions and
-- visits discharged on or before it whose lines up to it come to nothing lose their lines
-- and their receivable row. What the lines come to is the ledger's own balance
-- (vwVelkLedgerLines): a mirror line or a fee's payment must never make an owing account
-- look settled.
CREATE PROCEDURE sp_Velk_Purging
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    -- Nearly every admission is discharged by the date: the lines posted by then are gathered
    -- in one pass, only their balance, and summed after.
    SELECT l.IDNum, l.Balance
    INTO #PurgeLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate <= @AsOf
    DELETE FROM tbVelkPurgeWork
    INSERT INTO tbVelkPurgeWork (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    JOIN (SELECT IDNum, Sum(Balance) AS Balance FROM #PurgeLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
    WHERE v.DcrDate <= @AsOf AND b.Balance = 0
    DELETE FROM tbBillDailyBill WHERE IDNum IN (SELECT IDNum FROM tbVelkPurgeWork)
    DELETE FROM tbBillOPDailyOut WHERE IDNum IN (SELECT IDNum FROM tbVelkPurgeWork)
    DELETE FROM tbVelkMaster WHERE IDNum IN (SELECT IDNum FROM tbVelkPurgeWork)
    DELETE FROM tbVelkPurgeWork
END
