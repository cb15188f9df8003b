-- Gives a share stored whole in a later place of an admission's or visit's stored partition the
-- earlier place @Empty, which a move has just left without an account, where the share rule
-- reads every account as before: a whole that was served after an account it gave charges to
-- (sp_VELK_MovePlaceShare) takes its own place again once that account has left. Place @Place
-- is tried first, then the later places in their order.
CREATE PROCEDURE sp_VELK_WholeIntoEmptyPlace
    @IDNum varchar(10),
    @Empty int,
    @Place int
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Try int
    DECLARE @Agree int
    DECLARE @Account varchar(20)
    DECLARE @Amount money
    DECLARE @Hosp money
    DECLARE @Fee money
    IF @Empty < 1 OR @Empty >= 5 RETURN
    IF NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
                   AND LTrim(RTrim(IsNull(CASE @Empty WHEN 1 THEN Account1 WHEN 2 THEN Account2 WHEN 3 THEN Account3
                                                     WHEN 4 THEN Account4 ELSE Account5 END, ''))) = '')
        RETURN
    CREATE TABLE #PlaceReadings (Pass int, Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPlaceReadings @IDNum, 0
    SET @Try = CASE WHEN @Place > @Empty AND @Place <= 5 THEN @Place ELSE @Empty + 1 END
    SET @Agree = 0
    WHILE @Try <= 5 AND @Agree = 0
    BEGIN
        EXEC sp_VELK_ReadPlaceShare @IDNum, @Try, @Account OUTPUT, @Amount OUTPUT, @Hosp OUTPUT, @Fee OUTPUT
        IF LTrim(RTrim(IsNull(@Account, ''))) <> '' AND @Hosp IS NULL AND @Fee IS NULL
            EXEC @Agree = sp_VELK_TrySwapPlaces @IDNum, @Empty, @Try
        SET @Try = CASE WHEN @Try = @Place AND @Place <> @Empty + 1 THEN @Empty + 1
                        WHEN @Try + 1 = @Place THEN @Try + 2 ELSE @Try + 1 END
    END
    DROP TABLE #PlaceReadings
END
