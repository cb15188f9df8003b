-- The nationality look-up: search type 1 by code, any other by the beginning of the name.
CREATE PROCEDURE sp_velk_searchnationality
    @SearchCriterion varchar(50),
    @SearchType int
AS
BEGIN
    SET NOCOUNT ON
    IF @SearchType = 1
        SELECT NationalityID, Nationality FROM Build_File..tbCoNationality WHERE NationalityID = @SearchCriterion
    ELSE
        SELECT NationalityID, Nationality FROM Build_File..tbCoNationality WHERE Nationality LIKE @SearchCriterion + '%' ORDER BY Nationality
END
