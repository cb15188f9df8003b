-- Adds @Add (less than zero: takes it off) to the hospital-bill share that place @Place (1 to 5)
-- of an admission's or visit's stored partition gives its account, as a part of the bill's
-- charges. The place's part is taken as the share rule reads it (sp_VELK_FillPartitionShares),
-- whatever form the row was stored in, so that its part of the hospital bill moves by @Add and
-- its part of the fees not at all: a share stored whole that lies wholly on the hospital bill
-- stays whole (the rule reads it there before and after); any other place is stored in its
-- parts, the hospital part moved, the fee part kept (a whole that reaches into the fees would
-- otherwise lose the amount from its fees, the hospital part it holds staying out of reach of
-- the account the charges move to). No part goes below zero: a place whose hospital part is
-- smaller than what would be taken off it is left as it is and the return value is 1, for the
-- caller to refuse its move (cut at zero, the difference would pass to the primary account,
-- and moving the charges back would not give the first partition again).
-- For the writers that move charges from one account of a bill to another.
CREATE PROCEDURE sp_VELK_AddPlaceShare
    @IDNum varchar(10),
    @Place int,
    @Add money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @ReadHosp money
    DECLARE @ReadFee money
    DECLARE @Whole int
    DECLARE @Amount money
    IF @Place < 1 OR @Place > 5 OR @Add = 0 RETURN 0
    CREATE TABLE #PartitionShares (Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPartitionShares @IDNum
    SELECT @ReadHosp = IsNull(HospBill, 0), @ReadFee = IsNull(ProfFee, 0) FROM #PartitionShares WHERE Slot = @Place
    DROP TABLE #PartitionShares
    SET @ReadHosp = IsNull(@ReadHosp, 0)
    SET @ReadFee = IsNull(@ReadFee, 0)
    IF @ReadHosp + @Add < 0 RETURN 1
    SELECT @Whole = CASE @Place
                        WHEN 1 THEN CASE WHEN HospBill1 IS NULL AND ProfFee1 IS NULL THEN 1 ELSE 0 END
                        WHEN 2 THEN CASE WHEN HospBill2 IS NULL AND ProfFee2 IS NULL THEN 1 ELSE 0 END
                        WHEN 3 THEN CASE WHEN HospBill3 IS NULL AND ProfFee3 IS NULL THEN 1 ELSE 0 END
                        WHEN 4 THEN CASE WHEN HospBill4 IS NULL AND ProfFee4 IS NULL THEN 1 ELSE 0 END
                        ELSE CASE WHEN HospBill5 IS NULL AND ProfFee5 IS NULL THEN 1 ELSE 0 END END,
           @Amount = IsNull(CASE @Place WHEN 1 THEN Account1Amount WHEN 2 THEN Account2Amount WHEN 3 THEN Account3Amount
                                        WHEN 4 THEN Account4Amount ELSE Account5Amount END, 0)
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    IF @Whole IS NULL RETURN 0
    -- The place as it will stand: a whole that the rule reads wholly on the hospital bill stays
    -- whole; every other place its parts.
    DECLARE @NewAmount money
    DECLARE @NewHosp money
    DECLARE @NewFee money
    IF @Whole = 1 AND @ReadFee = 0 AND @ReadHosp = @Amount
    BEGIN
        SET @NewAmount = @Amount + @Add
        SET @NewHosp = NULL
        SET @NewFee = NULL
    END
    ELSE
    BEGIN
        SET @NewHosp = @ReadHosp + @Add
        SET @NewFee = @ReadFee
        SET @NewAmount = @NewHosp + @NewFee
    END
    UPDATE tbVelkMultipleCompanyMaster SET
        Account1Amount = CASE WHEN @Place = 1 THEN @NewAmount ELSE Account1Amount END,
        HospBill1 = CASE WHEN @Place = 1 THEN @NewHosp ELSE HospBill1 END,
        ProfFee1 = CASE WHEN @Place = 1 THEN @NewFee ELSE ProfFee1 END,
        Account2Amount = CASE WHEN @Place = 2 THEN @NewAmount ELSE Account2Amount END,
        HospBill2 = CASE WHEN @Place = 2 THEN @NewHosp ELSE HospBill2 END,
        ProfFee2 = CASE WHEN @Place = 2 THEN @NewFee ELSE ProfFee2 END,
        Account3Amount = CASE WHEN @Place = 3 THEN @NewAmount ELSE Account3Amount END,
        HospBill3 = CASE WHEN @Place = 3 THEN @NewHosp ELSE HospBill3 END,
        ProfFee3 = CASE WHEN @Place = 3 THEN @NewFee ELSE ProfFee3 END,
        Account4Amount = CASE WHEN @Place = 4 THEN @NewAmount ELSE Account4Amount END,
        HospBill4 = CASE WHEN @Place = 4 THEN @NewHosp ELSE HospBill4 END,
        ProfFee4 = CASE WHEN @Place = 4 THEN @NewFee ELSE ProfFee4 END,
        Account5Amount = CASE WHEN @Place = 5 THEN @NewAmount ELSE Account5Amount END,
        HospBill5 = CASE WHEN @Place = 5 THEN @NewHosp ELSE HospBill5 END,
        ProfFee5 = CASE WHEN @Place = 5 THEN @NewFee ELSE ProfFee5 END
    WHERE IDNum = @IDNum
    RETURN 0
END
