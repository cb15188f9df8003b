-- Stores one paying account's allocation of one charge item or doctor's fee of an
-- admission, replacing that account's earlier allocation of the same item.
CREATE PROCEDURE sp_BILLING_SaveHMO_Detailed_TEMP
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @ItemID varchar(50),
    @Description varchar(100),
    @Amount money,
    @PHIC money,
    @HMO money,
    @Excess money,
    @Discount money,
    @DrCr varchar(1),
    @LGRP varchar(1),
    @Payment money,
    @GroupKey varchar(20),
    @AccountNum varchar(20),
    @ExcessHMO float,
    @TransDate datetime
AS
BEGIN
    SET NOCOUNT ON
    -- The breakdown window that calls this moves the bill's change number once for its whole
    -- save, first in the save's transaction (sp_VELK_MoveBillVersion with the number it read):
    -- a save of two thousand lines is one move, not one per line.
    -- No account's allocation of an item is below zero, and the accounts' allocations of it
    -- together (this one in place of the account's earlier one) are not more than the item
    -- charges on the bill, whichever window sends it: the same whole the splits are fitted to
    -- when the item's lines change (sp_VELK_FitSplitsToLines).
    DECLARE @Refused int
    DECLARE @Share money
    SET @Share = IsNull(@HMO, 0)
    IF @Share > 0
        SELECT @Share = @Share + IsNull(Sum(CASE WHEN HMO > 0 THEN HMO ELSE 0 END), 0)
        FROM tbBillHMOChargesDetailed_TEMP
        WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND IsNull(ItemID, '') = IsNull(@ItemID, '')
          AND IsNull(Accountnum, '') <> IsNull(@AccountNum, '')
    IF @Share <> 0
    BEGIN
        EXEC @Refused = sp_VELK_CheckSplitOfItem @IDNum, @RevenueID, @ItemID, @Description, @Share
        IF @Refused <> 0 RETURN 1
    END
    DELETE FROM tbBillHMOChargesDetailed_TEMP
    WHERE IDNum = @IDNum AND RevenueID = @RevenueID AND IsNull(ItemID, '') = IsNull(@ItemID, '') AND Accountnum = @AccountNum
    INSERT INTO tbBillHMOChargesDetailed_TEMP (IDNum, RevenueID, ItemID, Description, Amount, PHIC, HMO, Excess, Discount,
                                              DrCr, LGRP, Payment, GroupKey, Accountnum, ExcessHMO, TransDate)
    VALUES (@IDNum, @RevenueID, @ItemID, @Description, @Amount, @PHIC, @HMO, @Excess, @Discount,
            @DrCr, @LGRP, @Payment, @GroupKey, @AccountNum, @ExcessHMO, @TransDate)
END
