-- The official receipts of paying accounts with what was allocated from them and what is
-- left: their payment lines and what they paid outside the ledgers
-- (sp_VELK_FillReceiptPayments). @ReportType "D", "O" and "C": only receipts with something
-- left, by date, by OR number or by company; "A": every receipt by date. @Order "D"
-- descending, else ascending. Cancelled receipts (status "C") are left out.
CREATE PROCEDURE sp_VELK_RepListOfLumpsumPayments
    @ReportType varchar(1),
    @Order varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #Receipts (RefNum varchar(20) PRIMARY KEY, SetApart money)
    CREATE TABLE #ReceiptPayments (RefNum varchar(20), IDNum varchar(10), HospNum varchar(8), AccountNum varchar(20), Amount money,
        TransDate datetime, IsFee int, DoctorID varchar(20), Allocated int)
    INSERT INTO #Receipts (RefNum, SetApart)
    SELECT o.RefNum, 0 FROM tbCashORMaster o
    WHERE IsNull(o.AccountNum, '') <> '' AND IsNull(o.Status, '') <> 'C'
    EXEC sp_VELK_FillReceiptPayments
    SELECT * FROM (
    SELECT o.RefNum, o.TransDate, IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        IsNull(o.CheckNum, '') AS CheckNum, IsNull(o.Amount, 0) AS Amount, IsNull(a.Paid, 0) + IsNull(r.SetApart, 0) AS Allocated,
        IsNull(o.Amount, 0) - IsNull(a.Paid, 0) - IsNull(r.SetApart, 0) AS Balance,
        CASE @ReportType WHEN 'O' THEN o.RefNum WHEN 'C' THEN IsNull(c.Company, 'PERSONAL') + ' ' + o.RefNum
            ELSE Convert(varchar(8), o.TransDate, 112) + ' ' + o.RefNum END AS SortKey
    FROM #Receipts r
    JOIN tbCashORMaster o ON o.RefNum = r.RefNum
    LEFT JOIN (SELECT RefNum, Sum(Amount) AS Paid FROM #ReceiptPayments GROUP BY RefNum) a ON a.RefNum = r.RefNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE @ReportType = 'A' OR IsNull(o.Amount, 0) - IsNull(a.Paid, 0) - IsNull(r.SetApart, 0) > 0
    ) r
    ORDER BY CASE WHEN @Order = 'D' THEN r.SortKey ELSE '' END DESC, r.SortKey
END
