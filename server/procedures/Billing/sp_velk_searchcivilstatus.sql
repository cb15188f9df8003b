-- The civil status look-up: search type 1 by code, any other by the beginning of the name.
CREATE PROCEDURE sp_velk_searchcivilstatus
    @SearchCriterion varchar(50),
    @SearchType varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF LTrim(RTrim(@SearchType)) = '1'
        SELECT CivilStatusID, CivilStatus FROM Build_File..tbCoCivilStatus WHERE CivilStatusID = @SearchCriterion
    ELSE
        SELECT CivilStatusID, CivilStatus FROM Build_File..tbCoCivilStatus WHERE CivilStatus LIKE @SearchCriterion + '%' ORDER BY CivilStatus
END
