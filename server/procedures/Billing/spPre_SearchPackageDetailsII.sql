-- The items of a package, in the order they were entered: revenue code, item code,
-- description, amount, quantity and group code.
CREATE PROCEDURE spPre_SearchPackageDetailsII
    @PackageID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, ItemID, Description, Amount, Quantity, IsNull(GroupCode, '0') AS GroupCode
    FROM Build_File..tbCoAdmPackage_Items
    WHERE PackageID = @PackageID
    ORDER BY ItemLine
END
