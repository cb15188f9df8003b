-- Removes the package lines saved for a stay.
CREATE PROCEDURE spPre_ClearPackage
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbPackage_Transaction WHERE IDNum = @IDNum
END
