-- Prepares one user's list of employees' unpaid accounts: the admissions and visits of the
-- employees' accounts (of the business class, or of every class when it is empty),
-- discharged by the report date, that still owe on the hospital bill (HB) or on the
-- doctors' fees (MD). Doctors' deductions the user recorded and did not post are dropped:
-- a new list starts without them.
CREATE PROCEDURE sp_VELK_ShowEmployeesUnpaidAccount_Ver2
    @ReportDate datetime,
    @ClassCode varchar(10),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(10)
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    DELETE FROM tbVelkSalaryDeductionList WHERE EmployeeCode = @EmployeeCode
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkSalaryDeductionList (EmployeeCode, IDNum, HospNum, PxName, Employee, HB, MD)
    SELECT @EmployeeCode, x.IDNum, x.HospNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))),
        x.Employee, x.HB, x.MD
    FROM (
        SELECT a.IDNum, a.HospNum, a.Employee,
            Sum(CASE WHEN l.IsFee = 0 THEN CASE WHEN l.DrCr = 'C' OR l.DrCr = 'P' THEN -l.Amount ELSE l.Amount END ELSE 0 END) AS HB,
            Sum(CASE WHEN l.IsFee = 1 THEN CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END ELSE 0 END) AS MD
        FROM (SELECT v.IDNum, v.HospNum, c.Company AS Employee
              FROM tbVelkMaster v
              JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
              WHERE c.isEmployee = 1 AND (@Class = '' OR c.BusinessClassID = @Class)
                AND v.DcrDate < DateAdd(day, 1, @ReportDate)) a
        JOIN (SELECT d.IDNum, IsNull(d.DrCr, '') AS DrCr, IsNull(d.Amount, 0) AS Amount,
                  CASE WHEN IsNull(d.RevenueID, '') = 'MD' OR IsNull(r.LGRP, '') = 'F' THEN 1 ELSE 0 END AS IsFee
              FROM (SELECT IDNum, RevenueID, DrCr, Amount FROM tbBillDailyBill
                    UNION ALL SELECT IDNum, RevenueID, DrCr, Amount FROM tbBillOPDailyOut) d
              LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = d.RevenueID) l ON l.IDNum = a.IDNum
        GROUP BY a.IDNum, a.HospNum, a.Employee
    ) x
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = x.HospNum
    WHERE x.HB > 0 OR x.MD > 0
END
