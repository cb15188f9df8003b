-- Removes the unused package items saved for a stay.
CREATE PROCEDURE spPre_ClearPackageUnused
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbPackage_Unused WHERE IDNum = @IDNum
END
