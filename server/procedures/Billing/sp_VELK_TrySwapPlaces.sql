-- Swaps places @A and @B of an admission's or visit's stored partition when the share rule then
-- reads every account as the caller's #PlaceReadings of pass 0 has it, and answers 1; else the
-- places stay as they were and the answer is 0.
CREATE PROCEDURE sp_VELK_TrySwapPlaces
    @IDNum varchar(10),
    @A int,
    @B int
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Agree int
    EXEC sp_VELK_SwapPlaces @IDNum, @A, @B
    EXEC @Agree = sp_VELK_PlaceReadingsAgree @IDNum
    IF @Agree = 1 RETURN 1
    EXEC sp_VELK_SwapPlaces @IDNum, @A, @B
    RETURN 0
END
