-- Prepares one user's list of employees' unpaid accounts: the admissions and visits, discharged
-- by the report date, on which an employee's account (of the business class, or of every class
-- when it is empty) pays, as the bill's own account or as a further account of its partition,
-- with what that account still owes on the hospital bill (HB) and on the doctors' fees (MD) by
-- the share rule (sp_VELK_FillAdmissionShares, the rule every reader of a bill's accounts
-- reads), where it owes on either, with that account (AccountNum): the one a deduction of the
-- row is the payment of. Doctors' deductions the user recorded and did not post are
-- dropped: a new list starts without them.
CREATE PROCEDURE sp_VELK_ShowEmployeesUnpaidAccount_Ver2
    @ReportDate datetime,
    @ClassCode varchar(10),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Class varchar(10)
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    CREATE TABLE #Employees (AccountNum varchar(20) NOT NULL PRIMARY KEY, Company varchar(100))
    INSERT INTO #Employees (AccountNum, Company)
    SELECT AccountNum, Company FROM Build_File..tbCoCompany
    WHERE isEmployee = 1 AND (@Class = '' OR BusinessClassID = @Class)
    -- The bills an employee pays on: its own, and those whose partition names it.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v JOIN #Employees e ON e.AccountNum = v.PayingAccount
    WHERE v.DcrDate < DateAdd(day, 1, @ReportDate)
    UNION
    SELECT v.IDNum
    FROM tbVelkMultipleCompanyMaster m
    JOIN #Employees e ON e.AccountNum IN (LTrim(RTrim(m.Account1)), LTrim(RTrim(m.Account2)), LTrim(RTrim(m.Account3)),
                                          LTrim(RTrim(m.Account4)), LTrim(RTrim(m.Account5)))
    JOIN tbVelkMaster v ON v.IDNum = m.IDNum
    WHERE v.DcrDate < DateAdd(day, 1, @ReportDate)
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillAdmissionShares

    BEGIN TRANSACTION
    DELETE FROM tbVelkSalaryDeductionList WHERE EmployeeCode = @EmployeeCode
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode
    -- Each employee's share of each of those bills that it still owes on.
    INSERT INTO tbVelkSalaryDeductionList (EmployeeCode, IDNum, HospNum, PxName, Employee, HB, MD, AccountNum)
    SELECT @EmployeeCode, s.IDNum, v.HospNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))),
        e.Company, s.HospBill, s.ProfFee, e.AccountNum
    FROM #AdmissionShares s
    JOIN #Employees e ON e.AccountNum = LTrim(RTrim(s.AccountNum))
    JOIN tbVelkMaster v ON v.IDNum = s.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE IsNull(s.HospBill, 0) > 0 OR IsNull(s.ProfFee, 0) > 0
    COMMIT TRANSACTION
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
    DROP TABLE #Employees
END
