-- The official receipts of a period with what is left of them to allocate: their amount less
-- their payment lines and what they paid outside the ledgers (sp_VELK_FillReceiptPayments),
-- where something is left. An account code keeps that account's. Cancelled receipts
-- (status "C") are left out.
CREATE PROCEDURE sp_VELK_RepUnallocatedReceipts
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    CREATE TABLE #Receipts (RefNum varchar(20) PRIMARY KEY, SetApart money)
    CREATE TABLE #ReceiptPayments (RefNum varchar(20), IDNum varchar(10), HospNum varchar(8), AccountNum varchar(20), Amount money,
        TransDate datetime, IsFee int, DoctorID varchar(20), Allocated int)
    INSERT INTO #Receipts (RefNum, SetApart)
    SELECT o.RefNum, 0
    FROM tbCashORMaster o
    WHERE IsNull(o.Status, '') <> 'C' AND o.TransDate >= @StartDate AND o.TransDate < DateAdd(day, 1, @EndDate)
        AND (@Account = '' OR o.AccountNum = @Account)
    EXEC sp_VELK_FillReceiptPayments
    SELECT x.TransDate, x.RefNum, x.AccountNum, x.Company, x.CheckNum, x.Amount, x.Allocated,
        x.Amount - x.Allocated AS Unallocated
    FROM (
    SELECT o.TransDate, o.RefNum, IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        IsNull(o.CheckNum, '') AS CheckNum, IsNull(o.Amount, 0) AS Amount,
        IsNull(a.Paid, 0) + IsNull(r.SetApart, 0) AS Allocated
    FROM #Receipts r
    JOIN tbCashORMaster o ON o.RefNum = r.RefNum
    LEFT JOIN (SELECT RefNum, Sum(Amount) AS Paid FROM #ReceiptPayments GROUP BY RefNum) a ON a.RefNum = r.RefNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    ) x
    WHERE x.Amount - x.Allocated > 0
    ORDER BY x.Company, x.TransDate, x.RefNum
END
