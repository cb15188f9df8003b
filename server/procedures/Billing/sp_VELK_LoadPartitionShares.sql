-- The places of an admission's or visit's stored partition, each with its account and its part
-- of what the bill charges on either side (sp_VELK_FillPartitionShares): Slot 0 the primary,
-- 1 to 5 the further places. No row when the bill has no partition. What the windows that
-- show or change a stored partition open with.
CREATE PROCEDURE sp_VELK_LoadPartitionShares
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartitionShares (Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPartitionShares @IDNum
    SELECT Slot, AccountNum, HospBill, ProfFee FROM #PartitionShares ORDER BY Slot
    DROP TABLE #PartitionShares
END
