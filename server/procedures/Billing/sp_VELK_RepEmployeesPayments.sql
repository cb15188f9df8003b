-- The payments and credits of the employees' accounts in a period (credit lines of their
-- admissions and visits, and payment lines other than doctors' fees), one row per line, by
-- employee; an empty business class takes every employee.
CREATE PROCEDURE sp_VELK_RepEmployeesPayments
    @StartDate datetime,
    @EndDate datetime,
    @ClassCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(10)
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    SELECT IsNull(b.BusinessClass, '') AS BusinessClass, c.AccountNum, IsNull(c.Company, '') AS Employee, v.IDNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
        l.TransDate, IsNull(l.RefNum, '') AS RefNum, IsNull(r.ItemName, l.RevenueID) AS Payment, IsNull(l.Amount, 0) AS Amount
    FROM vwVelkLedgerLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Build_File..tbCoBusinessClass b ON b.Code = c.BusinessClassID
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE c.isEmployee = 1 AND (@Class = '' OR c.BusinessClassID = @Class)
        AND l.IsCredit = 1
        AND l.TransDate >= @StartDate AND l.TransDate < DateAdd(day, 1, @EndDate)
    ORDER BY Employee, c.AccountNum, l.TransDate, v.IDNum
END
