-- Makes an admission's account cash basis.
CREATE PROCEDURE sp_Billing_Make_Cash_Basis
    @IDNum varchar(10),
    @Lab int,
    @Xray int,
    @Ultra int,
    @PT int,
    @CT int,
    @HS int,
    @NU int,
    @AU int,
    @RTS int,
    @Remark varchar(255),
    @PH int,
    @CS int
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkMaster SET AccountStatus = 'C' WHERE IDNum = @IDNum
END
