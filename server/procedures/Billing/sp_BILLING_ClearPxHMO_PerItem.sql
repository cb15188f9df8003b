-- Removes every per-item allocation of an admission, of all its paying accounts.
CREATE PROCEDURE sp_BILLING_ClearPxHMO_PerItem
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- The bill's change number moves with the write: a window that read the bill before it sees it changed.
    EXEC sp_VELK_MoveBillVersion @IDNum
    DELETE FROM tbBillHMOChargesDetailed_TEMP WHERE IDNum = @IDNum
END
