-- Moves a charge slip of the pharmacy or the central supply room to another paying account: its
-- stock-card lines, and on each admission or visit it was charged on, its charges.
--   A bill's charges are shared among its accounts by its partition, so a slip's charges become
-- the new account's as the per-item breakdown gives an account its items: the slip's charges on
-- that bill (its charge lines, returns and corrections on it among them) are taken off the
-- share of the account that carried them (none when that was the bill's primary account, which
-- has the rest) and added to the new account's share of the hospital bill
-- (sp_VELK_MovePlaceShare, which keeps a share stored whole in that form where the share rule
-- reads it alike). A new account not yet in the partition takes its first free place; a bill
-- not yet shared is partitioned so, its own account the primary. Moving the slip back gives the first partition again: a place left
-- without a share, a fee moved to it or money of its own leaves, and a partition left without a
-- further account is no partition. The slip's lines are named for the new account, but for the
-- money an account paid, which stays its payer's. What the move takes off the splits of the
-- slip's items (fitted to what the old account still carries) the slip moved back gives back.
--   Refused, before anything is kept and in a sentence naming the account: an empty account, an
-- account that is neither a company nor a patient's hospital number, a slip moved or a bill
-- changed by another copy since the window read it (@Stamp, fn_VELK_SlipStamp: the slip's account
-- and the change number of each of its bills; an empty one is not compared), a partition with no
-- place left for the new account, a move that would leave an account less of a doctor's fee than
-- it paid on it, and a move that would take a share below zero (sp_VELK_MovePlaceShare): off an
-- account whose share is smaller than the slip's charges, onto one whose share is smaller than
-- what the slip's returns take back, or leaving the primary account less than the deductions,
-- discounts and returns it carries. The return value is then 1.
CREATE PROCEDURE VELK_UpdateChargeslipAccount
    @RefNum varchar(20),
    @AccountNum varchar(20),
    @Stamp varchar(8000) = NULL
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @New varchar(20)
    DECLARE @IDNum varchar(10)
    DECLARE @Bill varchar(20)
    DECLARE @HospNum varchar(20)
    DECLARE @Primary varchar(20)
    DECLARE @From varchar(20)
    DECLARE @CarriedBy varchar(20)
    DECLARE @Stored int
    DECLARE @FromPlace int
    DECLARE @ToPlace int
    DECLARE @Place int
    DECLARE @Amount money
    DECLARE @Refused int
    DECLARE @Short money
    DECLARE @Message varchar(600)
    SET @New = LTrim(RTrim(IsNull(@AccountNum, '')))
    IF @New = ''
    BEGIN
        SET @Message = 'Charge slip ' + IsNull(@RefNum, '') + ' was not moved: no account was given to charge it to.'
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany WHERE AccountNum = @New)
       AND NOT EXISTS (SELECT 1 FROM Patient_Data..tbMaster WHERE HospNum = @New)
    BEGIN
        SET @Message = 'Account ' + @New + ' does not exist: charge slip ' + IsNull(@RefNum, '') + ' was not moved.'
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    -- The one sentence of a stale window, told before the move or after its bills are held.
    DECLARE @Stale varchar(400)
    SET @Stale = 'Another user has moved charge slip ' + IsNull(@RefNum, '') + ' or changed its bill''s account or partition '
                 + 'since this window read it: it was not moved to ' + @New + '.' + Char(13) + Char(10)
                 + 'Please look the slip up again.'
    IF IsNull(@Stamp, '') <> '' AND @Stamp <> dbo.fn_VELK_SlipStamp(@RefNum, 0)
    BEGIN
        RAISERROR('%s', 16, 1, @Stale)
        RETURN 1
    END
    -- The change number of every bill the slip was charged on is moved first, in the move's own
    -- transaction: each bill is then held until the move ends, so that the slip as the window
    -- read it is compared again with what no other copy can change meanwhile, on any server.
    BEGIN TRAN
    SET @IDNum = ''
    WHILE 1 = 1
    BEGIN
        SET @Bill = NULL
        SELECT @Bill = Min(IDNum) FROM Inventory..tbInvStockCard
        WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR') AND IDNum > @IDNum
        IF @Bill IS NULL BREAK
        SET @IDNum = @Bill
        EXEC sp_VELK_MoveBillVersion @IDNum
    END
    IF IsNull(@Stamp, '') <> '' AND @Stamp <> dbo.fn_VELK_SlipStamp(@RefNum, 1)
    BEGIN
        ROLLBACK TRAN
        RAISERROR('%s', 16, 1, @Stale)
        RETURN 1
    END

    -- Each admission or visit the slip was charged on, in turn.
    SET @IDNum = ''
    WHILE 1 = 1
    BEGIN
        SET @Bill = NULL
        SELECT @Bill = Min(s.IDNum) FROM Inventory..tbInvStockCard s
        WHERE s.RefNum = @RefNum AND s.LocationID IN ('PHARMACY', 'CSR') AND s.IDNum > @IDNum
          AND (EXISTS (SELECT 1 FROM tbBillDailyBill l WHERE l.RefNum = @RefNum AND l.IDNum = s.IDNum)
               OR EXISTS (SELECT 1 FROM tbBillOPDailyOut l WHERE l.RefNum = @RefNum AND l.IDNum = s.IDNum))
        IF @Bill IS NULL BREAK
        SET @IDNum = @Bill
        EXEC sp_VELK_GetBillAccount @IDNum, @Bill OUTPUT, @HospNum OUTPUT
        SET @Primary = @Bill
        SET @Stored = 0
        SELECT @Primary = IsNull(NullIf(LTrim(RTrim(IsNull(PrimaryAccount, ''))), ''), @Bill), @Stored = 1
        FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        -- The account that carries the slip on this bill: the one it names when that is a further
        -- account of the bill, else the primary, as the share rule has it.
        SELECT @From = Min(LTrim(RTrim(IsNull(AccountNum, ''))))
        FROM Inventory..tbInvStockCard WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR') AND IDNum = @IDNum
        SET @FromPlace = 0
        SET @ToPlace = 0
        IF @Stored = 1
            SELECT @FromPlace = CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) = @From THEN 1 WHEN LTrim(RTrim(IsNull(Account2, ''))) = @From THEN 2 WHEN LTrim(RTrim(IsNull(Account3, ''))) = @From THEN 3 WHEN LTrim(RTrim(IsNull(Account4, ''))) = @From THEN 4 WHEN LTrim(RTrim(IsNull(Account5, ''))) = @From THEN 5 ELSE 0 END,
                   @ToPlace = CASE WHEN @New = @Primary THEN 0 ELSE CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) = @New THEN 1 WHEN LTrim(RTrim(IsNull(Account2, ''))) = @New THEN 2 WHEN LTrim(RTrim(IsNull(Account3, ''))) = @New THEN 3 WHEN LTrim(RTrim(IsNull(Account4, ''))) = @New THEN 4 WHEN LTrim(RTrim(IsNull(Account5, ''))) = @New THEN 5 ELSE 0 END END
            FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        SET @CarriedBy = CASE WHEN @FromPlace > 0 THEN @From ELSE @Primary END
        -- The slip's charges on this bill: what is not money an account paid.
        SELECT @Amount = IsNull(Sum(a.HospitalAmount), 0)
        FROM (SELECT HospitalAmount FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum AND OfAccount = 0
              UNION ALL
              SELECT HospitalAmount FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum AND OfAccount = 0) a

        IF @New <> @Primary AND @ToPlace = 0
        BEGIN
            -- The new account takes the first free place, the bill shared first where it is not.
            IF @Stored = 0
            BEGIN
                EXEC sp_VELK_ShareBill @IDNum, @Bill, ''
                SET @Stored = 1
            END
            SELECT @ToPlace = CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) = '' THEN 1 WHEN LTrim(RTrim(IsNull(Account2, ''))) = '' THEN 2 WHEN LTrim(RTrim(IsNull(Account3, ''))) = '' THEN 3 WHEN LTrim(RTrim(IsNull(Account4, ''))) = '' THEN 4 WHEN LTrim(RTrim(IsNull(Account5, ''))) = '' THEN 5 ELSE 0 END FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            IF @ToPlace = 0
            BEGIN
                ROLLBACK TRAN
                SET @Message = 'The partition of ' + @IDNum + ' has no place left for ' + @New + ': charge slip ' + @RefNum
                               + ' stays on ' + CASE WHEN @FromPlace > 0 THEN @From ELSE @Primary END + '.'
                RAISERROR('%s', 16, 1, @Message)
                RETURN 1
            END
            SET @Place = @ToPlace
            UPDATE tbVelkMultipleCompanyMaster SET
            Account1 = CASE WHEN @Place = 1 THEN @New ELSE Account1 END,
            Account1Amount = CASE WHEN @Place = 1 THEN 0 ELSE Account1Amount END,
            HospBill1 = CASE WHEN @Place = 1 THEN 0 ELSE HospBill1 END,
            ProfFee1 = CASE WHEN @Place = 1 THEN 0 ELSE ProfFee1 END,
            Account2 = CASE WHEN @Place = 2 THEN @New ELSE Account2 END,
            Account2Amount = CASE WHEN @Place = 2 THEN 0 ELSE Account2Amount END,
            HospBill2 = CASE WHEN @Place = 2 THEN 0 ELSE HospBill2 END,
            ProfFee2 = CASE WHEN @Place = 2 THEN 0 ELSE ProfFee2 END,
            Account3 = CASE WHEN @Place = 3 THEN @New ELSE Account3 END,
            Account3Amount = CASE WHEN @Place = 3 THEN 0 ELSE Account3Amount END,
            HospBill3 = CASE WHEN @Place = 3 THEN 0 ELSE HospBill3 END,
            ProfFee3 = CASE WHEN @Place = 3 THEN 0 ELSE ProfFee3 END,
            Account4 = CASE WHEN @Place = 4 THEN @New ELSE Account4 END,
            Account4Amount = CASE WHEN @Place = 4 THEN 0 ELSE Account4Amount END,
            HospBill4 = CASE WHEN @Place = 4 THEN 0 ELSE HospBill4 END,
            ProfFee4 = CASE WHEN @Place = 4 THEN 0 ELSE ProfFee4 END,
            Account5 = CASE WHEN @Place = 5 THEN @New ELSE Account5 END,
            Account5Amount = CASE WHEN @Place = 5 THEN 0 ELSE Account5Amount END,
            HospBill5 = CASE WHEN @Place = 5 THEN 0 ELSE HospBill5 END,
            ProfFee5 = CASE WHEN @Place = 5 THEN 0 ELSE ProfFee5 END
            WHERE IDNum = @IDNum
        END

        IF @FromPlace <> @ToPlace AND @Amount <> 0
        BEGIN
            EXEC @Refused = sp_VELK_MovePlaceShare @IDNum, @FromPlace OUTPUT, @ToPlace OUTPUT, @Amount, @Short OUTPUT
            IF @Refused <> 0
            BEGIN
                ROLLBACK TRAN
                EXEC sp_VELK_SlipShareRefusal @RefNum, @IDNum, @Refused,
                    CASE @Refused WHEN 1 THEN @From WHEN 2 THEN @New ELSE @Primary END, @Amount, @Short
                RETURN 1
            END
        END
        -- The account the slip left, placed now with no share, no fee moved to it and no money of
        -- its own, leaves the partition; with it the last further account, the partition.
        IF @FromPlace > 0 AND @FromPlace <> @ToPlace
           AND NOT EXISTS (SELECT 1 FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum AND LTrim(RTrim(ToAccount)) = @From)
        BEGIN
            CREATE TABLE #OwnMoney (AccountNum varchar(20), Hospital money, Fee money)
            EXEC sp_VELK_FillOwnMoney @IDNum
            IF NOT EXISTS (SELECT 1 FROM #OwnMoney WHERE AccountNum = @From)
            BEGIN
                EXEC sp_VELK_DropEmptyPlace @IDNum, @FromPlace
                -- A share stored whole that was served after this account, to keep it whole,
                -- takes its place again.
                EXEC sp_VELK_WholeIntoEmptyPlace @IDNum, @FromPlace, @ToPlace
            END
            DROP TABLE #OwnMoney
        END

        -- The slip's lines leave the account that carried them with their HMO marks; that
        -- account's splits of their items are fitted to the lines it still carries, below.
        CREATE TABLE #LeavingLines (IDNum varchar(10), RefNum varchar(20), RevenueID varchar(5), ItemID varchar(20))
        INSERT INTO #LeavingLines (IDNum, RefNum, RevenueID, ItemID)
        SELECT IDNum, RefNum, RevenueID, ItemID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RefNum = @RefNum
        UNION ALL
        SELECT IDNum, RefNum, RevenueID, ItemID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RefNum = @RefNum
        -- Kept for the account that carried the slip, which gets them back with the slip.
        INSERT INTO tbVelkSlipMarksTaken (IDNum, RefNum, AccountNum, RevenueID, ItemID, TransDate, Quantity, Amount, isHMO)
        SELECT m.IDNum, @RefNum, @CarriedBy, m.RevenueID, m.ItemID, m.TransDate, m.Quantity, m.Amount, m.isHMO
        FROM tmpHMO m
        WHERE m.IDNum = @IDNum AND m.Refnum = @RefNum
          AND EXISTS (SELECT 1 FROM #LeavingLines l WHERE l.RevenueID = m.RevenueID AND IsNull(l.ItemID, '') = IsNull(m.ItemID, ''))
        EXEC sp_VELK_DropSplitsOfLines
        DROP TABLE #LeavingLines
        -- The slip's lines in the new account's name; what an account paid stays its payer's.
        UPDATE tbBillDailyBill SET AccountNum = @New
        WHERE IDNum = @IDNum AND RefNum = @RefNum
          AND LineID IN (SELECT LineID FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum AND Paid = 0)
        UPDATE tbBillOPDailyOut SET AccountNum = @New
        WHERE IDNum = @IDNum AND RefNum = @RefNum
          AND LineID IN (SELECT LineID FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND RefNum = @RefNum AND Paid = 0)
        -- The splits of the account that carried the slip fitted to the lines it still carries,
        -- what that takes kept; what an earlier move took off the new account's, given back.
        EXEC sp_VELK_FitSlipSplits @IDNum, @RefNum, @CarriedBy, @New
        -- The primary's stored share stays the rest of the charges, so that the row adds up
        -- to the bill.
        EXEC sp_VELK_StorePrimaryShare @IDNum
        EXEC sp_VELK_MarkShared @IDNum
        EXEC @Refused = sp_VELK_CheckPaidFees @IDNum
        IF @Refused <> 0
        BEGIN
            ROLLBACK TRAN
            RETURN 1
        END
    END
    UPDATE Inventory..tbInvStockCard SET AccountNum = @New
    WHERE RefNum = @RefNum AND LocationID IN ('PHARMACY', 'CSR')
    COMMIT TRAN
    RETURN 0
END
