-- The official receipts of a period (from the start day to the end of the end day) with what
-- each paid on hospital bills and on professional fees and what is left of it: its payment
-- lines in the ledgers and what it paid outside them (sp_VELK_FillReceiptPayments), for the
-- collection reports. @AccountNum empty: every account; @Personal "Y": the
-- receipts of personal accounts only (no company row). @WithPF 0 leaves the professional
-- fees out of the amount collected.
-- @Kind 0: one row per receipt, by account; 1: one row per payment line; 2: as 0;
-- 3: one row per receipt, by collector. Cancelled receipts (status "C") collected nothing and
-- are left out.
CREATE PROCEDURE sp_VELK_RepReceipts
    @StartDate datetime,
    @EndDate datetime,
    @AccountNum varchar(20),
    @Kind smallint,
    @Personal varchar(1) = 'N',
    @WithPF smallint = 1
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #Receipts (RefNum varchar(20) PRIMARY KEY, SetApart money)
    CREATE TABLE #ReceiptPayments (RefNum varchar(20), IDNum varchar(10), HospNum varchar(8), AccountNum varchar(20), Amount money,
        TransDate datetime, IsFee int, DoctorID varchar(20), Allocated int)
    INSERT INTO #Receipts (RefNum, SetApart)
    SELECT o.RefNum, 0
    FROM tbCashORMaster o
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE @Kind IN (0, 1, 2, 3) AND IsNull(o.Status, '') <> 'C'
        AND o.TransDate >= @StartDate AND o.TransDate < DateAdd(day, 1, @EndDate)
        AND (@AccountNum = '' OR o.AccountNum = @AccountNum)
        AND (@Kind = 1 OR @Personal <> 'Y' OR c.AccountNum IS NULL)
    EXEC sp_VELK_FillReceiptPayments
    SELECT * FROM (
    SELECT o.TransDate, o.RefNum, IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        IsNull(o.CheckNum, '') AS CheckNum, IsNull(k.Name, 'NO COLLECTOR') AS Collector,
        Cast(Year(o.TransDate) AS varchar(4)) AS TransYear,
        Right('0' + Cast(Month(o.TransDate) AS varchar(2)), 2) + '/' + Cast(Year(o.TransDate) AS varchar(4)) AS TransMonth,
        '' AS IDNum, '' AS PatientName, '' AS BillPart,
        IsNull(o.Amount, 0) - CASE WHEN @WithPF = 0 THEN IsNull(a.ProfFee, 0) ELSE 0 END AS Amount,
        IsNull(a.HospitalBill, 0) AS HospitalBill, IsNull(a.ProfFee, 0) AS ProfFee,
        IsNull(o.Amount, 0) - IsNull(a.HospitalBill, 0) - IsNull(a.ProfFee, 0) - IsNull(r.SetApart, 0) AS Unallocated
    FROM #Receipts r
    JOIN tbCashORMaster o ON o.RefNum = r.RefNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN tbCashCollector k ON k.CollectorID = o.CollectorID
    LEFT JOIN (SELECT RefNum, Sum(CASE WHEN IsFee = 1 THEN 0 ELSE Amount END) AS HospitalBill,
                   Sum(CASE WHEN IsFee = 1 THEN Amount ELSE 0 END) AS ProfFee
               FROM #ReceiptPayments GROUP BY RefNum) a ON a.RefNum = r.RefNum
    WHERE @Kind IN (0, 2, 3)
    UNION ALL
    SELECT o.TransDate, o.RefNum, IsNull(o.AccountNum, ''), IsNull(c.Company, 'PERSONAL'), IsNull(o.CheckNum, ''),
        IsNull(k.Name, 'NO COLLECTOR'), Cast(Year(o.TransDate) AS varchar(4)),
        Right('0' + Cast(Month(o.TransDate) AS varchar(2)), 2) + '/' + Cast(Year(o.TransDate) AS varchar(4)),
        IsNull(l.IDNum, ''), IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        CASE WHEN l.IsFee = 1 THEN 'PROFESSIONAL FEE' ELSE 'HOSPITAL BILL' END,
        l.Amount, CASE WHEN l.IsFee = 1 THEN 0 ELSE l.Amount END, CASE WHEN l.IsFee = 1 THEN l.Amount ELSE 0 END, 0
    FROM #ReceiptPayments l
    JOIN tbCashORMaster o ON o.RefNum = l.RefNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN tbCashCollector k ON k.CollectorID = o.CollectorID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = l.HospNum
    WHERE @Kind = 1
    ) x
    ORDER BY CASE WHEN @Kind = 3 THEN x.Collector ELSE x.Company END, x.TransDate, x.RefNum, x.IDNum
END
