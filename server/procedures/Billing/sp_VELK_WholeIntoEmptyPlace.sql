-- Gives a share stored whole in place @Place of an admission's or visit's stored partition the
-- earlier place @Empty, which a move has just left without an account, where the share rule
-- reads every account as before: a whole that was served after an account it gave charges to
-- (sp_VELK_MovePlaceShare) takes its own place again once that account has left.
CREATE PROCEDURE sp_VELK_WholeIntoEmptyPlace
    @IDNum varchar(10),
    @Empty int,
    @Place int
AS
BEGIN
    SET NOCOUNT ON
    IF @Empty < 1 OR @Empty >= @Place OR @Place > 5 RETURN
    IF NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
                   AND LTrim(RTrim(IsNull(CASE @Empty WHEN 1 THEN Account1 WHEN 2 THEN Account2 WHEN 3 THEN Account3
                                                     WHEN 4 THEN Account4 ELSE Account5 END, ''))) = ''
                   AND CASE @Place WHEN 1 THEN HospBill1 WHEN 2 THEN HospBill2 WHEN 3 THEN HospBill3 WHEN 4 THEN HospBill4 ELSE HospBill5 END IS NULL
                   AND CASE @Place WHEN 1 THEN ProfFee1 WHEN 2 THEN ProfFee2 WHEN 3 THEN ProfFee3 WHEN 4 THEN ProfFee4 ELSE ProfFee5 END IS NULL)
        RETURN
    CREATE TABLE #PlaceReadings (Pass int, Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPlaceReadings @IDNum, 0
    EXEC sp_VELK_TrySwapPlaces @IDNum, @Empty, @Place
    DROP TABLE #PlaceReadings
END
