-- A user's name, "First Last", from the users file; NULL for a code no user has.
CREATE FUNCTION fncGetUserName (@UserId varchar(20))
RETURNS varchar(80)
AS
BEGIN
    DECLARE @Name varchar(80)
    SELECT @Name = LTrim(RTrim(IsNull(FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(LastName, '')))
    FROM Password..tbPasswordMain WHERE EmployeeID = LTrim(RTrim(@UserId))
    RETURN @Name
END
