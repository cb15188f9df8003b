-- Doctors' specialisations for the code help. Search type "1": the specialisation whose
-- code or description is the text; "2": those whose description or code begins with the
-- text (every one for an empty text), by description. Code first, description second.
CREATE PROCEDURE Help_SearchSpecialization
    @SearchType varchar(1),
    @SearchText varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Pattern varchar(210)
    SET @SearchText = LTrim(RTrim(IsNull(@SearchText, '')))
    SET @Pattern = Replace(Replace(Replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') + '%'
    IF @SearchType = '1'
        SELECT SpecializationID AS code, Specialization AS Description
        FROM tbCoSpecialization
        WHERE SpecializationID = @SearchText OR Specialization = @SearchText
        ORDER BY Specialization, SpecializationID
    ELSE
        SELECT SpecializationID AS code, Specialization AS Description
        FROM tbCoSpecialization
        WHERE IsNull(Specialization, '') LIKE @Pattern ESCAPE '\' OR SpecializationID LIKE @Pattern ESCAPE '\'
        ORDER BY Specialization, SpecializationID
END
