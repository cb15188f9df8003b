-- The outstanding balances of the HMO transmittals (not cancelled) dated in a period: each
-- admission on a transmittal with the amount billed, what the HMO paid on it since and what
-- was otherwise credited in its name (sp_Velk_FillTransmittalCredits, as the transmittal
-- aging reads them), and what is left, where something is left. An account code keeps that
-- HMO.
CREATE PROCEDURE sp_Velk_RepTransmittedOutstanding
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    -- The transmitted admissions first, then the lines that paid on them, then the rows.
    SELECT i.InvoiceNumber, i.InvoiceDate, d.AccountNum, c.Company, d.IDNum, IsNull(d.Amount, 0) AS Billed
    INTO #Billed
    FROM tbVelkInvoiceMaster i
    INNER JOIN tbVelkInvoiceDetail d ON d.InvoiceNumber = i.InvoiceNumber
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = d.AccountNum AND c.Class = 'H'
    WHERE IsNull(i.Status, '') <> 'C' AND i.InvoiceDate >= @StartDate AND i.InvoiceDate < DateAdd(day, 1, @EndDate)
      AND (@Account = '' OR d.AccountNum = @Account)
    CREATE TABLE #TransmittedLines (InvoiceNumber varchar(20), InvoiceDate datetime, IDNum varchar(10), AccountNum varchar(20))
    INSERT INTO #TransmittedLines (InvoiceNumber, InvoiceDate, IDNum, AccountNum)
    SELECT DISTINCT InvoiceNumber, InvoiceDate, IDNum, AccountNum FROM #Billed
    CREATE TABLE #TransmittalCredits (InvoiceNumber varchar(20), IDNum varchar(10), Paid money, Credited money)
    EXEC sp_Velk_FillTransmittalCredits
    SELECT r.*, r.Billed - r.Paid - r.Credited AS Balance FROM (
    SELECT b.InvoiceNumber, b.InvoiceDate, b.AccountNum, b.Company, b.IDNum,
           LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
           b.Billed, IsNull(p.Paid, 0) AS Paid, IsNull(p.Credited, 0) AS Credited
    FROM #Billed b
    LEFT JOIN #TransmittalCredits p ON p.InvoiceNumber = b.InvoiceNumber AND p.IDNum = b.IDNum
    LEFT JOIN tbVelkMaster v ON v.IDNum = b.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    ) r
    WHERE r.Billed - r.Paid - r.Credited <> 0
    ORDER BY r.Company, r.InvoiceDate, r.InvoiceNumber, r.PatientName
    DROP TABLE #TransmittalCredits
    DROP TABLE #TransmittedLines
    DROP TABLE #Billed
END
