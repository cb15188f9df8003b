-- The employees' accounts of the accounts file whose name holds @Search, or whose account
-- code or employee ID is @Search (all of them for an empty text): the name as Company and
-- the account code as code, for the employee picker of the payroll deductions.
CREATE PROCEDURE sp_Velk_SearchEmployee
    @Search varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Pattern varchar(210)
    SET @Search = LTrim(RTrim(IsNull(@Search, '')))
    SET @Pattern = '%' + Replace(Replace(Replace(@Search, '\', '\\'), '%', '\%'), '_', '\_') + '%'
    SELECT IsNull(Company, '') AS Company, AccountNum AS code, IsNull(EmployeeID, '') AS EmployeeID
    FROM Build_File..tbCoCompany
    WHERE IsNull(isEmployee, 0) = 1
      AND (IsNull(Company, '') LIKE @Pattern ESCAPE '\' OR AccountNum = @Search OR EmployeeID = @Search)
    ORDER BY Company, AccountNum
END
