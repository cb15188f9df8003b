-- One user's prepared list of employees' unpaid accounts, by employee and patient.
CREATE PROCEDURE VELK_LoadForSalaryDeduction
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, PxName, Employee, HB, MD
    FROM tbVelkSalaryDeductionList
    WHERE EmployeeCode = @EmployeeCode
    ORDER BY Employee, PxName, IDNum
END
