-- Records what the user's lump-sum batch pays, discounts and withholds of one doctor's fee
-- of a patient, with the percentages and the net-of-discount flag, and keeps the patient's
-- fee payment the sum of its doctors'.
CREATE PROCEDURE VELK_BatchUpdateProfDeduction
    @UserID varchar(20),
    @IDNum varchar(10),
    @ItemID varchar(20),
    @FP money,
    @FD money,
    @ProfTax money,
    @DiscPer money,
    @WTPer money,
    @NetAmount int
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkBatchDoctorWork
    SET FP = @FP, FD = @FD, ProfTax = @ProfTax, DiscPer = @DiscPer, WTPer = @WTPer, NetAmount = @NetAmount
    WHERE UserID = @UserID AND IDNum = @IDNum AND ItemID = @ItemID
    UPDATE tbVelkBatchPatientWork
    SET FP = IsNull((SELECT Sum(w.FP) FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = @IDNum), 0)
    WHERE UserID = @UserID AND IDNum = @IDNum
END
