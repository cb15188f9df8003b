-- The collections of a period. @Kind 0: the official receipts issued in the period (the
-- schedule of collection); 1: the payments posted to the accounts marked doubtful ("1",
-- D.A.), on their bills and fees; 2: the lump sums set apart in the period with what is
-- still unallocated of them, the lump sum less what its receipt's payment lines paid on the
-- account (only those with something left). Cancelled receipts (status "C") are left out.
-- Rows come by paying account, the order the reports group them in.
CREATE PROCEDURE sp_VELK_RepCollections
    @StartDate datetime,
    @EndDate datetime,
    @Kind smallint
AS
BEGIN
    SET NOCOUNT ON
    -- What the receipts of the period's lump sums paid, from their payment lines.
    CREATE TABLE #Receipts (RefNum varchar(20) PRIMARY KEY, SetApart money)
    CREATE TABLE #ReceiptPayments (RefNum varchar(20), IDNum varchar(10), HospNum varchar(8), AccountNum varchar(20), Amount money,
        TransDate datetime, IsFee int, DoctorID varchar(20), Allocated int)
    IF @Kind = 2
    BEGIN
        INSERT INTO #Receipts (RefNum, SetApart)
        SELECT DISTINCT RefNum, 0 FROM tbCashLumpSum
        WHERE TransDate >= @StartDate AND TransDate < DateAdd(day, 1, @EndDate) AND RefNum IS NOT NULL
        EXEC sp_VELK_FillReceiptPayments
    END
    SELECT * FROM (
    SELECT o.TransDate, o.RefNum, '' AS IDNum, '' AS PatientName,
        IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        IsNull(o.CheckNum, '') AS CheckNum, IsNull(o.Amount, 0) AS Amount,
        Cast(0 AS money) AS Allocated, Cast(0 AS money) AS Unallocated
    FROM tbCashORMaster o
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE @Kind = 0 AND IsNull(o.Status, '') <> 'C' AND o.TransDate >= @StartDate AND o.TransDate < DateAdd(day, 1, @EndDate)
    UNION ALL
    SELECT l.TransDate, IsNull(l.RefNum, ''), l.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        v.PayingAccount, IsNull(c.Company, 'PERSONAL'), '', IsNull(l.Amount, 0), 0, 0
    FROM vwVelkLedgerLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE @Kind = 1 AND v.AccountStatus = '1' AND l.LineKind IN ('PAYMENT', 'FEEPAYMENT')
        AND l.TransDate >= @StartDate AND l.TransDate < DateAdd(day, 1, @EndDate)
    UNION ALL
    SELECT s.TransDate, s.RefNum, '', '', IsNull(s.AccountNum, ''), IsNull(c.Company, 'PERSONAL'), '',
        s.Amount, IsNull(a.Allocated, 0), s.Amount - IsNull(a.Allocated, 0)
    FROM (SELECT RefNum, AccountNum, Min(TransDate) AS TransDate, Sum(IsNull(Amount, 0)) AS Amount
          FROM tbCashLumpSum
          WHERE @Kind = 2 AND TransDate >= @StartDate AND TransDate < DateAdd(day, 1, @EndDate)
          GROUP BY RefNum, AccountNum) s
    LEFT JOIN (SELECT RefNum, AccountNum, Sum(Amount) AS Allocated
               FROM #ReceiptPayments
               GROUP BY RefNum, AccountNum) a ON a.RefNum = s.RefNum AND a.AccountNum = s.AccountNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = s.AccountNum
    WHERE s.Amount - IsNull(a.Allocated, 0) > 0
    ) r
    ORDER BY r.Company, r.TransDate, r.RefNum, r.IDNum
END
