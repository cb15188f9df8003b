-- The doctors of one patient of the user's lump-sum batch with their fee balances and what
-- the batch pays, discounts and withholds of each.
CREATE PROCEDURE VELK_LoadBatchDoctor
    @UserID varchar(20),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT ItemID, IsNull(DoctorName, '') AS DoctorName, IsNull(MedFee, 0) AS MedFee, IsNull(FP, 0) AS FP,
        IsNull(FD, 0) AS FD, IsNull(DiscPer, 0) AS DiscPer, IsNull(WTPer, 0) AS WTPer, IsNull(ProfTax, 0) AS ProfTax,
        IsNull(NetAmount, 0) AS NetAmount
    FROM tbVelkBatchDoctorWork
    WHERE UserID = @UserID AND IDNum = @IDNum
    ORDER BY ItemID
END
