-- The allocated payments of a period (by the receipt's date), one row per payment line an
-- allocation wrote (vwVelkReceiptPayments, through sp_VELK_FillReceiptPayments), hospital
-- bills and doctors' fees alike:
-- @Kind 0 the company accounts' payments of hospital bills and doctors' fees, 1 the same
-- without the fees, 2 every payment allocated to a receivable (AR collection), 3 the
-- doctors' fees allocated, 4 the hospital bills allocated (every account). An account code
-- keeps the payments of that account.
-- Cancelled receipts (status "C") are left out.
CREATE PROCEDURE sp_VELK_RepAccountPayments
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20),
    @Kind smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    CREATE TABLE #Receipts (RefNum varchar(20) PRIMARY KEY, SetApart money)
    CREATE TABLE #ReceiptPayments (RefNum varchar(20), IDNum varchar(10), HospNum varchar(8), AccountNum varchar(20), Amount money,
        TransDate datetime, IsFee int, DoctorID varchar(20), Allocated int)
    -- The period's receipts, and the allocations of the period under a number the cashier has
    -- no receipt of (dated by their lines).
    INSERT INTO #Receipts (RefNum, SetApart)
    SELECT o.RefNum, 0 FROM tbCashORMaster o
    WHERE IsNull(o.Status, '') <> 'C' AND o.TransDate >= @StartDate AND o.TransDate < DateAdd(day, 1, @EndDate)
    UNION
    SELECT a.RefNum, 0 FROM tbVELKAllocatedCharges a
    WHERE IsNull(a.RefNum, '') <> '' AND a.TransDate >= @StartDate AND a.TransDate < DateAdd(day, 1, @EndDate)
        AND NOT EXISTS (SELECT 1 FROM tbCashORMaster o WHERE o.RefNum = a.RefNum)
    EXEC sp_VELK_FillReceiptPayments
    SELECT r.* FROM (
    SELECT IsNull(o.TransDate, a.TransDate) AS PaymentDate, IsNull(a.RefNum, '') AS RefNum, a.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(IsNull(a.AccountNum, o.AccountNum), '') AS AccountNum,
        IsNull(c.Company, 'PERSONAL') AS Company,
        CASE WHEN c.AccountNum IS NULL OR c.Class = 'P' THEN 0 ELSE 1 END AS IsCompany,
        CASE WHEN a.IsFee = 1 THEN 'PROFESSIONAL FEE' ELSE 'HOSPITAL BILL' END AS PaymentFor,
        CASE WHEN a.IsFee = 1 THEN IsNull(a.DoctorID, '') ELSE '' END AS DoctorID,
        CASE WHEN a.IsFee = 1 AND d.DoctorID IS NOT NULL
             THEN 'DR. ' + IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') ELSE '' END AS Doctor,
        CASE WHEN a.IsFee = 1 THEN 'P' ELSE 'H' END AS BillType,
        a.Amount
    FROM #ReceiptPayments a
    LEFT JOIN tbCashORMaster o ON o.RefNum = a.RefNum
    LEFT JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(a.HospNum, v.HospNum)
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = IsNull(a.AccountNum, o.AccountNum)
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.DoctorID
    WHERE a.Allocated = 1
        AND IsNull(o.TransDate, a.TransDate) >= @StartDate AND IsNull(o.TransDate, a.TransDate) < DateAdd(day, 1, @EndDate)
        AND (@Kind <> 2 OR v.IDNum IS NOT NULL)
    ) r
    WHERE (@Kind NOT IN (0, 1) OR r.IsCompany = 1)
        AND (@Kind <> 1 OR r.BillType <> 'P')
        AND (@Kind <> 3 OR r.BillType = 'P')
        AND (@Kind <> 4 OR r.BillType <> 'P')
        AND (@Account = '' OR r.AccountNum = @Account)
    ORDER BY r.Company, r.PaymentDate, r.RefNum, r.IDNum
END
