-- Stores, on an admission's or visit's partition row, the primary account's share as the share
-- rule gives it: the charges the further places do not take, on either side, and their sum.
-- For the writers that change a further place's share without touching the primary's, so that
-- the row as stored still adds up to the bill.
CREATE PROCEDURE sp_VELK_StorePrimaryShare
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartitionShares (Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPartitionShares @IDNum
    UPDATE m SET HospBillPrimary = p.HospBill, ProfFeePrimary = p.ProfFee, PrimaryAccountAmount = p.HospBill + p.ProfFee
    FROM tbVelkMultipleCompanyMaster m JOIN #PartitionShares p ON p.Slot = 0
    WHERE m.IDNum = @IDNum
    DROP TABLE #PartitionShares
END
