-- Charges of a month posted to in-patient ("I") or out-patient ("O") receivables after their
-- discharge: the extensions of the accounts, one row per line.
CREATE PROCEDURE sp_VELK_RepMonthlyExtension
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.IDNum, IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate, l.TransDate, l.RevenueID, l.Amount
    FROM vwVelkLedgerLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE l.PatientType = @PatientType AND l.LineKind IN ('CHARGE', 'FEE') AND l.TransDate >= @StartDate AND l.TransDate < DateAdd(day, 1, @EndDate)
        AND l.TransDate > v.DcrDate
    ORDER BY IsNull(c.Company, 'PERSONAL'), v.IDNum, l.TransDate
END
