-- The balances of the employees' accounts on their admissions and visits on a date (lines up to
-- the end of that day), by business class and employee, where something is owed or overpaid;
-- an empty business class takes every employee. An employee's balance on a bill is what its
-- account owes by the share rule (sp_VELK_FillAdmissionShares), as the bill's own account or as
-- a further account of its partition.
CREATE PROCEDURE sp_VELK_RepEmployeesBalances
    @ReportDate datetime,
    @ClassCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(10)
    DECLARE @Before datetime
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    SET @Before = DateAdd(day, 1, @ReportDate)
    CREATE TABLE #Employees (AccountNum varchar(20) NOT NULL PRIMARY KEY, Company varchar(100), BusinessClassID varchar(10))
    INSERT INTO #Employees (AccountNum, Company, BusinessClassID)
    SELECT AccountNum, Company, BusinessClassID FROM Build_File..tbCoCompany
    WHERE isEmployee = 1 AND (@Class = '' OR BusinessClassID = @Class)
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v JOIN #Employees e ON e.AccountNum = v.PayingAccount
    UNION
    SELECT m.IDNum
    FROM tbVelkMultipleCompanyMaster m
    JOIN #Employees e ON e.AccountNum IN (LTrim(RTrim(m.Account1)), LTrim(RTrim(m.Account2)), LTrim(RTrim(m.Account3)),
                                          LTrim(RTrim(m.Account4)), LTrim(RTrim(m.Account5)))
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillAdmissionShares @Before
    SELECT IsNull(b.BusinessClass, '') AS BusinessClass, e.AccountNum, IsNull(e.Company, '') AS Employee, s.IDNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
        v.DcrDate, IsNull(s.HospBill, 0) + IsNull(s.ProfFee, 0) AS Balance
    FROM #AdmissionShares s
    JOIN #Employees e ON e.AccountNum = LTrim(RTrim(s.AccountNum))
    JOIN tbVelkMaster v ON v.IDNum = s.IDNum
    LEFT JOIN Build_File..tbCoBusinessClass b ON b.Code = e.BusinessClassID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE IsNull(s.HospBill, 0) + IsNull(s.ProfFee, 0) <> 0
    ORDER BY IsNull(b.BusinessClass, ''), IsNull(e.Company, ''), e.AccountNum, s.IDNum
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
    DROP TABLE #Employees
END
