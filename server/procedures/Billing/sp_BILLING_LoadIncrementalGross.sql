-- The incremental costs stored with an admission's line splits: the primary and the
-- secondary account's together (Amount); no row when the admission has no split.
CREATE PROCEDURE sp_BILLING_LoadIncrementalGross
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbBillHMOCharges WHERE IDNum = @IDNum)
        SELECT Max(IsNull(PrimaryInCost, 0)) + Max(IsNull(SecondaryInCost, 0)) AS Amount
        FROM tbBillHMOCharges WHERE IDNum = @IDNum
END
