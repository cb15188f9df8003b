-- Whether a document of the reference number exists: a charge slip or other posted line of
-- an admission or visit, an official receipt, or an allocation made from a receipt. One
-- row when it does, none otherwise.
CREATE PROCEDURE sp_VELK_SearchRefNum
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbBillDailyBill WHERE RefNum = @RefNum)
       OR EXISTS (SELECT 1 FROM tbBillOPDailyOut WHERE RefNum = @RefNum)
       OR EXISTS (SELECT 1 FROM tbCashORMaster WHERE RefNum = @RefNum)
       OR EXISTS (SELECT 1 FROM tbVELKAllocatedCharges WHERE RefNum = @RefNum)
        SELECT @RefNum AS RefNum
END
