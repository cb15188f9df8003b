-- Stores the split of one hospital-charge or professional-fee line of an admission. The
-- partition window sends 12 arguments for a fee line and 13 for a hospital charge; the
-- window with two HMOs adds the secondary share, the two accounts and their incremental
-- costs.
CREATE PROCEDURE sp_BILLING_SaveHMO
    @IDNum varchar(10),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Description varchar(100),
    @Amount money,
    @PHIC money,
    @HMO money,
    @Excess money,
    @Discount money,
    @DrCr varchar(1),
    @LGRP varchar(1),
    @Payment money,
    @MedicareType varchar(1) = '',
    @HMO2 money = 0,
    @PrimaryAccount varchar(20) = '',
    @SecondaryAccount varchar(20) = '',
    @PrimaryInCost money = 0,
    @SecondaryInCost money = 0
AS
BEGIN
    SET NOCOUNT ON
    -- The breakdown window that calls this moves the bill's change number once for its whole
    -- save, first in the save's transaction (sp_VELK_MoveBillVersion with the number it read):
    -- a save of two thousand lines is one move, not one per line.
    -- No line's split is below zero, nor more than its item nets on the bill, whichever window
    -- sends it: a share below zero is refused on its own, the two together against the item.
    DECLARE @Refused int
    DECLARE @Share money
    SET @Share = CASE WHEN IsNull(@HMO, 0) < 0 THEN @HMO WHEN IsNull(@HMO2, 0) < 0 THEN @HMO2 ELSE IsNull(@HMO, 0) + IsNull(@HMO2, 0) END
    IF @Share <> 0
    BEGIN
        EXEC @Refused = sp_VELK_CheckSplitOfItem @IDNum, @RevenueID, @ItemID, @Description, @Share
        IF @Refused <> 0 RETURN 1
    END
    INSERT INTO tbBillHMOCharges (IDNum, RevenueID, ItemID, Description, Amount, PHIC, HMO, Excess, Discount, DrCr, LGRP,
                                  Payment, MedicareType, HMO2, PrimaryAccount, SecondaryAccount, PrimaryInCost,
                                  SecondaryInCost, TransDate)
    VALUES (@IDNum, @RevenueID, @ItemID, @Description, @Amount, @PHIC, @HMO, @Excess, @Discount, @DrCr, @LGRP,
            @Payment, @MedicareType, @HMO2, @PrimaryAccount, @SecondaryAccount, @PrimaryInCost, @SecondaryInCost, GetDate())
END
