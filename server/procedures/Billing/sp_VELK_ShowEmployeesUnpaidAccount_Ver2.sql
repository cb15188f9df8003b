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
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Class varchar(10)
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    BEGIN TRANSACTION
    DELETE FROM tbVelkSalaryDeductionList WHERE EmployeeCode = @EmployeeCode
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode
    -- The employees' admissions and visits go in first, their balances unknown: the lines
    -- are then read through the admission numbers listed, not over every line of the
    -- hospital.
    INSERT INTO tbVelkSalaryDeductionList (EmployeeCode, IDNum, HospNum, PxName, Employee, HB, MD)
    SELECT @EmployeeCode, v.IDNum, v.HospNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))),
        c.Company, NULL, NULL
    FROM tbVelkMaster v
    JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE c.isEmployee = 1 AND (@Class = '' OR c.BusinessClassID = @Class)
      AND v.DcrDate < DateAdd(day, 1, @ReportDate)
    -- Each listed admission's balances, each line table's lines grouped on their own (its
    -- index of admissions reaches only the listed ones) and the two put together.
    UPDATE s SET HB = x.HB, MD = x.MD
    FROM tbVelkSalaryDeductionList s
    JOIN (SELECT g.IDNum, Sum(g.HB) AS HB, Sum(g.MD) AS MD
          FROM (SELECT i.IDNum, Sum(i.HospitalAmount) AS HB, Sum(i.FeeAmount) AS MD
                FROM vwVelkInPatientLines i
                WHERE i.IDNum IN (SELECT IDNum FROM tbVelkSalaryDeductionList WHERE EmployeeCode = @EmployeeCode)
                GROUP BY i.IDNum
                UNION ALL
                SELECT o.IDNum, Sum(o.HospitalAmount), Sum(o.FeeAmount)
                FROM vwVelkOutPatientLines o
                WHERE o.IDNum IN (SELECT IDNum FROM tbVelkSalaryDeductionList WHERE EmployeeCode = @EmployeeCode)
                GROUP BY o.IDNum) g
          GROUP BY g.IDNum) x ON x.IDNum = s.IDNum
    WHERE s.EmployeeCode = @EmployeeCode
    -- Those without lines, and those that owe nothing, leave the list.
    DELETE FROM tbVelkSalaryDeductionList
    WHERE EmployeeCode = @EmployeeCode AND IsNull(HB, 0) <= 0 AND IsNull(MD, 0) <= 0
    COMMIT TRANSACTION
END
