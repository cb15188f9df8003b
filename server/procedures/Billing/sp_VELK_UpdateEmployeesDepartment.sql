-- Records the department of an account of the accounts file. An account the file does not
-- hold is refused, and so is a department the department file does not hold (an empty code
-- among them): a department is never written over with one that is not there. The code
-- stored is the department file's own.
CREATE PROCEDURE sp_VELK_UpdateEmployeesDepartment
    @AccountNum varchar(20),
    @DepartmentID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Department varchar(10)
    IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany WHERE AccountNum = @AccountNum)
    BEGIN
        RAISERROR('Account Code does not exist...', 16, 1)
        RETURN
    END
    SELECT @Department = DepartmentID FROM Build_File..tbCoDepartment WHERE DepartmentID = @DepartmentID
    IF @Department IS NULL
    BEGIN
        RAISERROR('Department Code does not exist...', 16, 1)
        RETURN
    END
    UPDATE Build_File..tbCoCompany SET DepartmentID = @Department WHERE AccountNum = @AccountNum
END
