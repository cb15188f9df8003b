-- Records the department of an account of the accounts file. An account the file does not
-- hold is refused.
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
    UPDATE Build_File..tbCoCompany SET DepartmentID = @DepartmentID WHERE AccountNum = @AccountNum
END
