-- One user's prepared list of employees' unpaid accounts, by employee and patient, each row
-- with the employee's account its balances are of.
CREATE PROCEDURE VELK_LoadForSalaryDeduction
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, PxName, Employee, HB, MD, AccountNum
    FROM tbVelkSalaryDeductionList
    WHERE EmployeeCode = @EmployeeCode
    ORDER BY Employee, PxName, IDNum
END
