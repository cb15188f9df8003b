-- The balances of the employees' admissions and visits on a date (lines up to the end of
-- that day), by business class and employee, where something is owed or overpaid; an
-- empty business class takes every employee.
CREATE PROCEDURE sp_VELK_RepEmployeesBalances
    @ReportDate datetime,
    @ClassCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(10)
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    -- Only the lines of the employees' admissions, through each line table's index of
    -- admissions, gathered first and summed after.
    SELECT l.IDNum, l.Balance
    INTO #EmployeeLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
                      WHERE c.isEmployee = 1 AND (@Class = '' OR c.BusinessClassID = @Class))
        AND l.TransDate < DateAdd(day, 1, @ReportDate)
    SELECT x.BusinessClass, x.AccountNum, x.Employee, x.IDNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
        x.DcrDate, x.Balance
    FROM (
        SELECT IsNull(b.BusinessClass, '') AS BusinessClass, c.AccountNum, IsNull(c.Company, '') AS Employee, v.IDNum, v.HospNum, v.DcrDate,
            Sum(l.Balance) AS Balance
        FROM #EmployeeLines l
        JOIN tbVelkMaster v ON v.IDNum = l.IDNum
        JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
        LEFT JOIN Build_File..tbCoBusinessClass b ON b.Code = c.BusinessClassID
        WHERE c.isEmployee = 1 AND (@Class = '' OR c.BusinessClassID = @Class)
        GROUP BY b.BusinessClass, c.AccountNum, c.Company, v.IDNum, v.HospNum, v.DcrDate
    ) x
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = x.HospNum
    WHERE x.Balance <> 0
    ORDER BY x.BusinessClass, x.Employee, x.AccountNum, x.IDNum
END
