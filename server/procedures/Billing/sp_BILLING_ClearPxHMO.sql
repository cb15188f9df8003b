-- Removes the stored line splits of an admission before the breakdown writes them anew.
CREATE PROCEDURE sp_BILLING_ClearPxHMO
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- The bill's change number moves with the write: a window that read the bill before it sees it changed.
    EXEC sp_VELK_MoveBillVersion @IDNum
    DELETE FROM tbBillHMOCharges WHERE IDNum = @IDNum
END
