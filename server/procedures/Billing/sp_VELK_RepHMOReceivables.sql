-- The receivables of the HMO accounts discharged in a period that have something to pay,
-- with the transmittal each went on (a cancelled transmittal counts as none). With
-- @Untransmitted 1 only those on no transmittal. @PatientType "I" or "O" keeps admissions or
-- visits; empty both. An account code keeps that HMO.
CREATE PROCEDURE sp_VELK_RepHMOReceivables
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20),
    @Untransmitted smallint,
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    -- The report's admissions first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum)
    SELECT v.IDNum
    FROM tbVelkMaster v
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum AND c.Class = 'H'
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
        AND (IsNull(@PatientType, '') = '' OR v.PatientType = @PatientType)
        AND (@Account = '' OR v.AccountNum = @Account)
    EXEC sp_VELK_FillAccountBalances
    SELECT r.* FROM (
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        c.AccountNum, c.Company, v.DcrDate,
        IsNull(b.HospitalBill, 0) + IsNull(b.ProfFee, 0) AS Charges,
        IsNull(b.Payments, 0) + IsNull(b.Adjustments, 0) AS Credits,
        IsNull(b.Balance, 0) AS Balance,
        IsNull((SELECT Min(d.InvoiceNumber) FROM tbVelkInvoiceDetail d
                LEFT JOIN tbVelkInvoiceMaster i ON i.InvoiceNumber = d.InvoiceNumber
                WHERE d.IDNum = v.IDNum AND d.AccountNum = v.AccountNum AND IsNull(i.Status, '') <> 'C'), '') AS InvoiceNumber,
        IsNull(m.LastName, '') AS LastName, IsNull(m.FirstName, '') AS FirstName
    FROM #Accounts a
    INNER JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum AND c.Class = 'H'
    LEFT JOIN #AccountBalances b ON b.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    ) r
    WHERE r.Balance <> 0 AND (@Untransmitted <> 1 OR r.InvoiceNumber = '')
    ORDER BY r.Company, r.LastName, r.FirstName, r.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
