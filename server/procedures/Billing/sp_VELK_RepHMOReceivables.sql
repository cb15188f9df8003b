-- The receivables of the HMO accounts discharged in a period that have something to pay,
-- with the transmittal each went on (a cancelled transmittal counts as none). With
-- @Untransmitted 1 only those on no transmittal. @PatientType "I" or "O" keeps admissions or
-- visits; empty both. An account code keeps that HMO.
-- An admission whose bill is partitioned among several accounts is listed under each HMO
-- that pays part of it, with that HMO's own share (sp_VELK_FillPayerFigures): what it owes,
-- what was credited in its name, and the two together as its charges.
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
    -- The period's admissions that an HMO pays, whole or in part; then each account's figures.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money,
        ProfFee money, Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT v.IDNum
    FROM tbVelkMaster v
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
        AND (IsNull(@PatientType, '') = '' OR v.PatientType = @PatientType)
        AND v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b
                        JOIN Build_File..tbCoCompany c ON c.AccountNum = b.AccountNum AND c.Class = 'H'
                        WHERE @Account = '' OR c.AccountNum = @Account)
    EXEC sp_VELK_FillPayerFigures
    SELECT r.* FROM (
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        c.AccountNum, c.Company, v.DcrDate,
        f.HospitalBill + f.ProfFee AS Charges,
        f.Payments + f.Adjustments AS Credits,
        f.Balance,
        IsNull((SELECT Min(d.InvoiceNumber) FROM tbVelkInvoiceDetail d
                LEFT JOIN tbVelkInvoiceMaster i ON i.InvoiceNumber = d.InvoiceNumber
                WHERE d.IDNum = f.IDNum AND d.AccountNum = f.AccountNum AND IsNull(i.Status, '') <> 'C'), '') AS InvoiceNumber,
        IsNull(m.LastName, '') AS LastName, IsNull(m.FirstName, '') AS FirstName
    FROM #PayerFigures f
    INNER JOIN tbVelkMaster v ON v.IDNum = f.IDNum
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = f.AccountNum AND c.Class = 'H'
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE @Account = '' OR f.AccountNum = @Account
    ) r
    WHERE r.Balance <> 0 AND (@Untransmitted <> 1 OR r.InvoiceNumber = '')
    ORDER BY r.Company, r.LastName, r.FirstName, r.IDNum
    DROP TABLE #PayerFigures
    DROP TABLE #ShareAdmissions
END
