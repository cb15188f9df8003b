-- Removes every per-item allocation of an admission, of all its paying accounts.
CREATE PROCEDURE sp_BILLING_ClearPxHMO_PerItem
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillHMOChargesDetailed_TEMP WHERE IDNum = @IDNum
END
