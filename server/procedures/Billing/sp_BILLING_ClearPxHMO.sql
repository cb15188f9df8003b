-- Removes the stored line splits of an admission before the breakdown writes them anew.
CREATE PROCEDURE sp_BILLING_ClearPxHMO
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- The breakdown window that calls this moves the bill's change number once for its whole
    -- save, first in the save's transaction (sp_VELK_MoveBillVersion with the number it read):
    -- a save of two thousand lines is one move, not one per line.
    DELETE FROM tbBillHMOCharges WHERE IDNum = @IDNum
END
