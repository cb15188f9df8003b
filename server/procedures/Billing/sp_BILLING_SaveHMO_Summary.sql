-- Builds the allocation summary of an admission from its per-item allocations: one HMO
-- charge line per paying account and item that the account takes a share of (Amount), the
-- lines that the detailed HMO statement of account prints for the account. The summary is
-- built anew at every call.
CREATE PROCEDURE sp_BILLING_SaveHMO_Summary
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- The breakdown window that calls this moves the bill's change number once for its whole
    -- save, first in the save's transaction (sp_VELK_MoveBillVersion with the number it read):
    -- a save of two thousand lines is one move, not one per line.
    DELETE FROM tbBillHMOCharges WHERE IDNum = @IDNum AND IsNull(AccountNum, '') <> ''
    INSERT INTO tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Description, Amount, TransDate)
    SELECT IDNum, Accountnum, RevenueID, ItemID, Description, HMO, TransDate
    FROM tbBillHMOChargesDetailed_TEMP
    WHERE IDNum = @IDNum AND IsNull(Accountnum, '') <> '' AND IsNull(HMO, 0) <> 0
    ORDER BY LineID
END
