-- The charges a stay's saved package deal counted (its package lines with a revenue code),
-- in the columns of spLoadAllPackageII.
CREATE PROCEDURE SearchPackageTransaction
    @IDNum varchar(10),
    @PackageID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, IsNull(ItemID, '') AS ItemID, IsNull(Description, '') AS Description, Amount, Quantity,
        IsNull(RefNum, '') AS RefNum, 0 AS Credit, TransDate, IsNull(GroupCode, '0') AS GroupCode
    FROM tbPackage_Transaction
    WHERE IDNum = @IDNum AND PackageID = @PackageID AND IsNull(RevenueID, '') <> ''
    ORDER BY LineID
END
