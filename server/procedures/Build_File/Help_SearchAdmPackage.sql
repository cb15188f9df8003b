-- Admission packages offered to a patient of the sex given (a package without a sex is
-- offered to both). Mode '1': the package whose code is @Search (an exact look-up); any
-- other mode: every such package, by name, for a list.
CREATE PROCEDURE Help_SearchAdmPackage
    @Mode varchar(1),
    @Search varchar(100),
    @Sex varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Mode = '1'
        SELECT PackageID AS code, Package AS Description
        FROM tbCoAdmPackage
        WHERE PackageID = @Search AND (IsNull(Sex, '') = '' OR Sex = IsNull(@Sex, ''))
    ELSE
        SELECT PackageID AS code, Package AS Description
        FROM tbCoAdmPackage
        WHERE IsNull(Sex, '') = '' OR Sex = IsNull(@Sex, '')
        ORDER BY Package
END
