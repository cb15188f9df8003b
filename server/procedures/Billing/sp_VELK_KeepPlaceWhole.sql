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
    DECLARE @Amount money
    DECLARE @Hosp money
    DECLARE @Fee money
    DECLARE @Agree int
    IF @Place < 1 OR @Place > 5 OR @Whole IS NULL RETURN 0
    SELECT @Amount = CASE @Place WHEN 1 THEN Account1Amount WHEN 2 THEN Account2Amount WHEN 3 THEN Account3Amount
                                 WHEN 4 THEN Account4Amount ELSE Account5Amount END,
           @Hosp = CASE @Place WHEN 1 THEN HospBill1 WHEN 2 THEN HospBill2 WHEN 3 THEN HospBill3 WHEN 4 THEN HospBill4 ELSE HospBill5 END,
           @Fee = CASE @Place WHEN 1 THEN ProfFee1 WHEN 2 THEN ProfFee2 WHEN 3 THEN ProfFee3 WHEN 4 THEN ProfFee4 ELSE ProfFee5 END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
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
