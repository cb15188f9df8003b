-- Removes the receivables that the list of zero accounts lists for the date: admissions and
-- visits discharged on or before it whose lines up to it come to nothing lose their lines
-- and their receivable row.
CREATE PROCEDURE sp_Velk_Purging
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkPurgeWork
    INSERT INTO tbVelkPurgeWork (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    JOIN (SELECT l.IDNum, Sum(CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END) AS Balance
          FROM (SELECT IDNum, DrCr, Amount, TransDate FROM tbBillDailyBill
                UNION ALL SELECT IDNum, DrCr, Amount, TransDate FROM tbBillOPDailyOut) l
          WHERE l.TransDate <= @AsOf GROUP BY l.IDNum) b ON b.IDNum = v.IDNum
    WHERE v.DcrDate <= @AsOf AND b.Balance = 0
    DELETE FROM tbBillDailyBill WHERE IDNum IN (SELECT IDNum FROM tbVelkPurgeWork)
    DELETE FROM tbBillOPDailyOut WHERE IDNum IN (SELECT IDNum FROM tbVelkPurgeWork)
    DELETE FROM tbVelkMaster WHERE IDNum IN (SELECT IDNum FROM tbVelkPurgeWork)
    DELETE FROM tbVelkPurgeWork
END
