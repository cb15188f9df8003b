-- Records the department of an employee's account. An account the accounts file does not
-- hold is refused, and so is one that is not an employee's.
CREATE PROCEDURE sp_VELK_UpdateEmployeesDepartment
    @AccountNum varchar(20),
    @DepartmentID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany WHERE AccountNum = @AccountNum)
    BEGIN
        RAISERROR('Account Code does not exist...', 16, 1)
        RETURN
    END
    IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany WHERE AccountNum = @AccountNum AND IsNull(isEmployee, 0) = 1)
    BEGIN
        RAISERROR('This account is not an employee''s account!', 16, 1)
        RETURN
    END
    UPDATE Build_File..tbCoCompany SET DepartmentID = @DepartmentID WHERE AccountNum = @AccountNum
END
