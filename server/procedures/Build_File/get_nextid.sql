-- The next free number of a build file. @Kind "1": companies.
CREATE PROCEDURE get_nextid
    @Kind varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Kind = '1'
        SELECT Count(*) + 1 AS CompanyID FROM tbCoCompany
END
