-- Moves a charge slip of the pharmacy or the central supply room to another account: its
-- stock-card lines and the charge lines posted from it on the same admission or visit.
--   A bill's charges are its account's, shared among its accounts only by its partition: a
-- charge line named for any other account would be that account's in no reader (the ledger,
-- the statements, the agings and the account's ledger all count it the bill's). So a slip
-- posted on a bill moves only to that bill's own account (the patient's hospital number where
-- the bill names none); any other account is refused, before anything is written, in a
-- sentence naming the bill, its account and where the charges of another account are put.
CREATE PROCEDURE VELK_UpdateChargeslipAccount
    @RefNum varchar(20),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @New varchar(20)
    DECLARE @IDNum varchar(10)
    DECLARE @Bill varchar(20)
    DECLARE @HospNum varchar(20)
    DECLARE @Message varchar(600)
    SET @New = LTrim(RTrim(IsNull(@AccountNum, '')))
    -- Each admission or visit the slip was charged on, in turn.
    SET @IDNum = ''
    WHILE 1 = 1
    BEGIN
        SET @Bill = NULL
        SELECT @Bill = Min(l.IDNum)
        FROM (SELECT IDNum FROM tbBillDailyBill WHERE RefNum = @RefNum
              UNION ALL
              SELECT IDNum FROM tbBillOPDailyOut WHERE RefNum = @RefNum) l
        WHERE l.IDNum > @IDNum
          AND l.IDNum IN (SELECT IDNum FROM Inventory..tbInvStockCard WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR'))
        IF @Bill IS NULL BREAK
        SET @IDNum = @Bill
        EXEC sp_VELK_GetBillAccount @IDNum, @Bill OUTPUT, @HospNum OUTPUT
        IF @Bill IS NOT NULL AND @Bill <> @New
        BEGIN
            IF EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
                SET @Message = 'The charges of ' + @IDNum + ' are shared among its accounts by its partition, not by charge slip: '
                               + 'charge slip ' + @RefNum + ' stays on the bill''s account, ' + @Bill + '. To have ' + @New
                               + ' pay these charges, give it that share in the Multiple Company window.'
            ELSE
                SET @Message = @New + ' is not an account of the bill of ' + @IDNum + ', whose charges are all ' + @Bill
                               + '''s: charge slip ' + @RefNum + ' stays on ' + @Bill + '. To have ' + @New
                               + ' pay these charges, share the bill with it in the Multiple Company window, or change the bill''s account.'
            RAISERROR('%s', 16, 1, @Message)
            RETURN 1
        END
    END
    BEGIN TRAN
    UPDATE tbBillDailyBill SET AccountNum = @AccountNum
    WHERE RefNum = @RefNum
      AND IDNum IN (SELECT IDNum FROM Inventory..tbInvStockCard WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR'))
    UPDATE tbBillOPDailyOut SET AccountNum = @AccountNum
    WHERE RefNum = @RefNum
      AND IDNum IN (SELECT IDNum FROM Inventory..tbInvStockCard WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR'))
    UPDATE Inventory..tbInvStockCard SET AccountNum = @AccountNum
    WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR')
    COMMIT TRAN
END
