-- One package line of a stay: a charge counted in the package, or (without a revenue code)
-- the package total or the difference line. An amount or quantity that is not a number
-- counts 0; an empty date is none.
CREATE PROCEDURE spPre_SavePackage
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Description varchar(100),
    @Amount varchar(30),
    @Quantity varchar(20),
    @PackageID varchar(10),
    @RefNum varchar(20),
    @GroupCode varchar(10),
    @TransDate varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @nAmount money
    DECLARE @nQuantity float
    DECLARE @dTrans datetime
    SET @nAmount = 0
    SET @nQuantity = 0
    IF IsNumeric(@Amount) = 1 SET @nAmount = @Amount
    IF IsNumeric(@Quantity) = 1 SET @nQuantity = @Quantity
    SET @dTrans = NullIf(LTrim(RTrim(IsNull(@TransDate, ''))), '')
    INSERT INTO tbPackage_Transaction (IDNum, RevenueID, ItemID, Description, Amount, Quantity, PackageID, RefNum, GroupCode,
        TransDate, SaveDate)
    VALUES (@IDNum, NullIf(@RevenueID, ''), NullIf(@ItemID, ''), @Description, @nAmount, @nQuantity, @PackageID,
        NullIf(@RefNum, ''), NullIf(@GroupCode, ''), @dTrans, GetDate())
END
