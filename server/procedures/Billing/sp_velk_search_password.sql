-- A user's particulars; never the password hash.
CREATE PROCEDURE sp_velk_search_password
    @EmployeeID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT EmployeeID, LastName, FirstName, MiddleName, Position, Department, DepartmentID
    FROM Password..tbPasswordMain WHERE EmployeeID = @EmployeeID
END
