-- Adds to the caller's #PlaceReadings (Pass, Slot, AccountNum, HospBill, ProfFee) each place of
-- an admission's or visit's stored partition with its part of the hospital bill and of the
-- fees as the share rule reads them now (sp_VELK_FillPartitionShares; Slot 0 the primary),
-- under the number @Pass: the writers that may store a place in another form compare a
-- reading with the one they must give.
CREATE PROCEDURE sp_VELK_FillPlaceReadings
    @IDNum varchar(10),
    @Pass int
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartitionShares (Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPartitionShares @IDNum
    INSERT INTO #PlaceReadings (Pass, Slot, AccountNum, HospBill, ProfFee)
    SELECT @Pass, Slot, IsNull(AccountNum, ''), IsNull(HospBill, 0), IsNull(ProfFee, 0) FROM #PartitionShares
    DROP TABLE #PartitionShares
END
