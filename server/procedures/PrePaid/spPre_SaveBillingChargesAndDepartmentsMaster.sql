-- One charge a prepaid plan posts, with the department it belongs to.
CREATE PROCEDURE spPre_SaveBillingChargesAndDepartmentsMaster
    @IDNum varchar(10),
    @HospNum varchar(8),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Amount money,
    @Description varchar(100),
    @RefNum varchar(20),
    @UserID varchar(20),
    @PackageId varchar(10),
    @DepartmentID varchar(10),
    @RoomID varchar(10),
    @Quantity smallint
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbPreBillingCharges (IDNum, HospNum, RevenueID, ItemID, Amount, Description, RefNum, UserID, PackageId,
        DepartmentID, RoomID, Quantity, TransDate)
    VALUES (@IDNum, @HospNum, @RevenueID, NullIf(@ItemID, ''), @Amount, @Description, NullIf(@RefNum, ''), @UserID, @PackageId,
        NullIf(@DepartmentID, ''), NullIf(@RoomID, ''), @Quantity, GetDate())
END
