-- Doctors' categories for the code help. Search type "1": the category whose
-- code or description is the text; "2": those whose description or code begins with the
-- text (every one for an empty text), by description. Code first, description second.
CREATE PROCEDURE Help_SearchDoctorsCategory
    @SearchType varchar(1),
    @SearchText varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Pattern varchar(210)
    SET @SearchText = LTrim(RTrim(IsNull(@SearchText, '')))
    SET @Pattern = Replace(Replace(Replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') + '%'
    IF @SearchType = '1'
        SELECT CategoryID AS code, Category AS Description
        FROM tbCoDocCategory
        WHERE CategoryID = @SearchText OR Category = @SearchText
        ORDER BY Category, CategoryID
    ELSE
        SELECT CategoryID AS code, Category AS Description
        FROM tbCoDocCategory
        WHERE IsNull(Category, '') LIKE @Pattern ESCAPE '\' OR CategoryID LIKE @Pattern ESCAPE '\'
        ORDER BY Category, CategoryID
END
