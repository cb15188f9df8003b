-- The payroll-deduction schedules whose period meets @StartDate to @EndDate, of the
-- employees whose name begins with @Search or has a word beginning with it (@SearchBy '0')
-- or whose employee ID is @Search (any other @SearchBy); an empty @Search takes every
-- employee. The adjustment window reads the eleven columns by position: the employee's
-- account, employee ID, employee name, admission, patient, amortization, payments, amount
-- granted, the schedule's key, "YES" or "NO" for uploaded, and the uploaded flag.
CREATE PROCEDURE sp_Velk_SearchPayrollDeduct
    @Search varchar(100),
    @SearchBy varchar(1),
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Pattern varchar(210)
    SET @Search = LTrim(RTrim(IsNull(@Search, '')))
    SET @Pattern = Replace(Replace(Replace(@Search, '\', '\\'), '%', '\%'), '_', '\_') + '%'
    SELECT IsNull(p.EmpAccount, p.EmpNum) AS Code, IsNull(p.EmpNum, '') AS [Employee ID],
        IsNull(p.EmployeeName, '') AS [Employee Name], IsNull(p.IDNum, '') AS [ID Num],
        IsNull(p.PatientName, '') AS [Patient Name], p.Amortization, p.Payments AS Payment,
        p.AmountGranted AS Amount, p.SequenceNum,
        CASE WHEN p.isUploaded = 1 THEN 'YES' ELSE 'NO' END AS Uploaded, p.isUploaded
    FROM tbPayrollDeduct p
    WHERE p.DateStart <= @EndDate AND IsNull(p.DateEnd, p.DateStart) >= @StartDate
      AND (@Search = ''
           OR (@SearchBy = '0' AND (IsNull(p.EmployeeName, '') LIKE @Pattern ESCAPE '\'
                                    OR IsNull(p.EmployeeName, '') LIKE '% ' + @Pattern ESCAPE '\'))
           OR (@SearchBy <> '0' AND p.EmpNum = @Search))
    ORDER BY p.EmployeeName, p.DateStart, p.SequenceNum
END
