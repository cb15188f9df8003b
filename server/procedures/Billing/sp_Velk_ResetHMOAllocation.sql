-- Revokes the per-item allocation of an admission: its allocations to every paying account
-- and the summary built from them. The user who asked is given for the record.
CREATE PROCEDURE sp_Velk_ResetHMOAllocation
    @IDNum varchar(10),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillHMOChargesDetailed_TEMP WHERE IDNum = @IDNum
    DELETE FROM tbBillHMOCharges WHERE IDNum = @IDNum AND IsNull(AccountNum, '') <> ''
END
