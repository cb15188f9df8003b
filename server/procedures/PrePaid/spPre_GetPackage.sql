-- A prepaid plan's package by its code.
CREATE PROCEDURE spPre_GetPackage
    @PackageId varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT PackageId, Package FROM tbPrePackage WHERE PackageId = @PackageId
END
