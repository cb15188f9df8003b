-- The sections of a department (revenue code), by name.
CREATE PROCEDURE sp_VELK_LoadSections
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT s.SectionID, s.Section AS SectionName
    FROM Build_File..tbCoSection s
    WHERE s.RevenueID = LTrim(RTrim(IsNull(@RevenueID, '')))
    ORDER BY s.Section
END
