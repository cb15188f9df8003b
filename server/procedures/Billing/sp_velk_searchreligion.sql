-- The religion look-up: search type 1 by code, any other by the beginning of the name.
CREATE PROCEDURE sp_velk_searchreligion
    @SearchCriterion varchar(50),
    @SearchType int
AS
BEGIN
    SET NOCOUNT ON
    IF @SearchType = 1
        SELECT ReligionID, Religion FROM Build_File..tbCoReligion WHERE ReligionID = @SearchCriterion
    ELSE
        SELECT ReligionID, Religion FROM Build_File..tbCoReligion WHERE Religion LIKE @SearchCriterion + '%' ORDER BY Religion
END
