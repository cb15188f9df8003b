-- Moves @Amount of the hospital bill's charges from the share of place @From (0: the primary,
-- which has the rest) of an admission's or visit's stored partition to that of place @To, for
-- the writers that move charges from one account of a bill to another. Each place's part is
-- taken as the share rule reads it before the move (sp_VELK_FillPartitionShares), whatever
-- form the row was stored in: @From's part of the hospital bill falls by @Amount and @To's
-- rises by it, their parts of the fees and every other place's parts untouched. No part goes
-- below zero: when @From's hospital part is smaller than @Amount nothing is written and the
-- return value is 1, for the caller to refuse its move (cut at zero, the difference would pass
-- to the primary account, and moving the charges back would not give the first partition).
--   The two places are stored in their parts, but a share stored as one whole amount stays
-- whole where the rule reads every account so (sp_VELK_KeepPlaceWhole): a whole on the
-- hospital bill alone, and a whole that reaches into the fees once served after the place its
-- charges went to (the two places then swapped, @From and @To given back so), so that the
-- charges moved back give the first row again.
CREATE PROCEDURE sp_VELK_MovePlaceShare
    @IDNum varchar(10),
    @From int OUTPUT,
    @To int OUTPUT,
    @Amount money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @FromHosp money
    DECLARE @FromFee money
    DECLARE @ToHosp money
    DECLARE @ToFee money
    DECLARE @FromWhole money
    DECLARE @ToWhole money
    DECLARE @Parts money
    DECLARE @Account varchar(20)
    DECLARE @Whole money
    DECLARE @StoredHosp money
    DECLARE @StoredFee money
    DECLARE @Swapped int
    DECLARE @Place int
    IF @From = @To OR @Amount = 0 RETURN 0
    CREATE TABLE #PlaceReadings (Pass int, Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPlaceReadings @IDNum, 0
    SELECT @FromHosp = HospBill, @FromFee = ProfFee FROM #PlaceReadings WHERE Pass = 0 AND Slot = @From
    SELECT @ToHosp = HospBill, @ToFee = ProfFee FROM #PlaceReadings WHERE Pass = 0 AND Slot = @To
    IF @From > 0 AND IsNull(@FromHosp, 0) < @Amount
    BEGIN
        DROP TABLE #PlaceReadings
        RETURN 1
    END
    -- What the rule must read once the charges moved.
    UPDATE #PlaceReadings SET HospBill = HospBill - @Amount WHERE Pass = 0 AND Slot = @From
    UPDATE #PlaceReadings SET HospBill = HospBill + @Amount WHERE Pass = 0 AND Slot = @To
    -- The shares stored whole, as they will stand.
    EXEC sp_VELK_ReadPlaceShare @IDNum, @From, @Account OUTPUT, @Whole OUTPUT, @StoredHosp OUTPUT, @StoredFee OUTPUT
    IF @From BETWEEN 1 AND 5 AND @StoredHosp IS NULL AND @StoredFee IS NULL SET @FromWhole = IsNull(@Whole, 0) - @Amount
    EXEC sp_VELK_ReadPlaceShare @IDNum, @To, @Account OUTPUT, @Whole OUTPUT, @StoredHosp OUTPUT, @StoredFee OUTPUT
    IF @To BETWEEN 1 AND 5 AND @StoredHosp IS NULL AND @StoredFee IS NULL SET @ToWhole = IsNull(@Whole, 0) + @Amount
    IF @From > 0
    BEGIN
        SET @FromHosp = IsNull(@FromHosp, 0) - @Amount
        SET @FromFee = IsNull(@FromFee, 0)
        SET @Parts = @FromHosp + @FromFee
        EXEC sp_VELK_SetPlaceShare @IDNum, @From, @Parts, @FromHosp, @FromFee
    END
    IF @To > 0
    BEGIN
        SET @ToHosp = IsNull(@ToHosp, 0) + @Amount
        SET @ToFee = IsNull(@ToFee, 0)
        SET @Parts = @ToHosp + @ToFee
        EXEC sp_VELK_SetPlaceShare @IDNum, @To, @Parts, @ToHosp, @ToFee
    END
    EXEC @Swapped = sp_VELK_KeepPlaceWhole @IDNum, @From, @FromWhole, @To
    IF @Swapped = 1
    BEGIN
        SET @Place = @From
        SET @From = @To
        SET @To = @Place
    END
    EXEC sp_VELK_KeepPlaceWhole @IDNum, @To, @ToWhole, 0
    DROP TABLE #PlaceReadings
    RETURN 0
END
