-- One package item a stay did not use. An amount or quantity that is not a number counts 0.
CREATE PROCEDURE spPre_SavePackageUnused
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Description varchar(100),
    @Amount varchar(30),
    @Quantity varchar(20),
    @PackageID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nAmount money
    DECLARE @nQuantity float
    SET @nAmount = 0
    SET @nQuantity = 0
    IF IsNumeric(@Amount) = 1 SET @nAmount = @Amount
    IF IsNumeric(@Quantity) = 1 SET @nQuantity = @Quantity
    INSERT INTO tbPackage_Unused (IDNum, RevenueID, ItemID, Description, Amount, Quantity, PackageID)
    VALUES (@IDNum, @RevenueID, NullIf(@ItemID, ''), @Description, @nAmount, @nQuantity, @PackageID)
END
