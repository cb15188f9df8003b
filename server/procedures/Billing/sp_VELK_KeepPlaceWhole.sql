-- Stores place @Place of an admission's or visit's stored partition, now in its parts, as the
-- whole amount @Whole where the share rule then reads every account as the caller's
-- #PlaceReadings of pass 0 has it. A whole is read on the hospital bill first, up to what the
-- places before it left, then on the fees: a whole that reaches into the fees and has given
-- charges to the later place @Behind reads so only when served after it, and the two places
-- are swapped for it (the answer is then 1). Where neither reads so, the parts stay.
CREATE PROCEDURE sp_VELK_KeepPlaceWhole
    @IDNum varchar(10),
    @Place int,
    @Whole money,
    @Behind int
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    DECLARE @Amount money
    DECLARE @Hosp money
    DECLARE @Fee money
    DECLARE @Agree int
    IF @Place < 1 OR @Place > 5 OR @Whole IS NULL RETURN 0
    EXEC sp_VELK_ReadPlaceShare @IDNum, @Place, @Account OUTPUT, @Amount OUTPUT, @Hosp OUTPUT, @Fee OUTPUT
    IF @Hosp IS NULL AND @Fee IS NULL RETURN 0
    EXEC sp_VELK_SetPlaceShare @IDNum, @Place, @Whole, NULL, NULL
    EXEC @Agree = sp_VELK_PlaceReadingsAgree @IDNum
    IF @Agree = 1 RETURN 0
    IF @Behind > @Place
    BEGIN
        EXEC @Agree = sp_VELK_TrySwapPlaces @IDNum, @Place, @Behind
        IF @Agree = 1 RETURN 1
    END
    EXEC sp_VELK_SetPlaceShare @IDNum, @Place, @Amount, @Hosp, @Fee
    RETURN 0
END
