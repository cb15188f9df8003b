-- Gives an admission's or visit's partition to the bill's new account, for a writer of the
-- bill's account (the posting of a receivable, the update of the account number, the
-- registration, the update procedures), called in the writer's transaction before it writes
-- the new account: the bill's account is always its partition's primary account, and an
-- account with money of its own on the bill stays an account of it, with its money.
--   The new account takes the primary's role; the old primary takes the place the new account
-- had in the partition, with its shares and its fee moves, or, when the new account had none
-- and the old one holds money of its own, the first free place with a share of 0.00. So the old
-- primary keeps its money under its own name, the new one has the rest of the bill, and
-- changing back gives the first partition again (the same row, the same fee moves). An old
-- primary placed without a share, a fee move or money of its own leaves the partition, and a
-- partition left without a further account is no partition.
--   A bill never partitioned whose old account holds money of its own is partitioned so: the
-- new account has the whole bill, the old one its money and a share of 0.00.
--   Who paid is kept on the money: the old account's money on lines naming no account is named
-- as its own before the change (a line naming no account is always the bill's account's). Only
-- what it paid is named so: a deduction, a discount, a return or an adjustment stays in no name
-- and lowers the bill for whoever carries it, the new account. One named for the old account
-- follows the bill too, named for the new account; one named for the new account, where that
-- account had a place of its own that the old one now takes, goes with the place. So changing
-- back names them back and gives the first parts again.
--   An old account with money of its own and no free place for it is refused, naming the
-- account and its money, before anything is written; the return value is then 1.
CREATE PROCEDURE sp_VELK_ChangeBillAccount
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @UserID varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Old varchar(20)
    DECLARE @New varchar(20)
    DECLARE @HospNum varchar(20)
    DECLARE @Stored int
    DECLARE @Place int
    DECLARE @Took int
    DECLARE @OwnHosp money
    DECLARE @OwnFee money
    DECLARE @Message varchar(600)

    EXEC sp_VELK_GetBillAccount @IDNum, @Old OUTPUT, @HospNum OUTPUT
    IF @Old IS NULL RETURN 0
    -- The stored partition's primary holds the bill's role.
    SET @Stored = 0
    SELECT @Old = IsNull(NullIf(LTrim(RTrim(IsNull(PrimaryAccount, ''))), ''), @Old), @Stored = 1
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SET @New = IsNull(NullIf(LTrim(RTrim(IsNull(@AccountNum, ''))), ''), @HospNum)
    IF @New = @Old RETURN 0

    -- Who paid stays with the money: a line that is money paid and names no account
    -- was the old account's (the bill's account when it was written). It counts as the old
    -- account's own money here and is named so in the transaction below, before the account
    -- changes, so that the new account never takes it over.
    CREATE TABLE #OwnMoney (AccountNum varchar(20), Hospital money, Fee money)
    EXEC sp_VELK_FillOwnMoney @IDNum, @Old
    SELECT @OwnHosp = Hospital, @OwnFee = Fee FROM #OwnMoney WHERE AccountNum = @Old

    -- The new account's place in the partition, else a free one for the old account's money.
    SET @Place = 0
    SET @Took = 0
    IF @Stored = 1
        SELECT @Place = CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) = @New THEN 1
                             WHEN LTrim(RTrim(IsNull(Account2, ''))) = @New THEN 2
                             WHEN LTrim(RTrim(IsNull(Account3, ''))) = @New THEN 3
                             WHEN LTrim(RTrim(IsNull(Account4, ''))) = @New THEN 4
                             WHEN LTrim(RTrim(IsNull(Account5, ''))) = @New THEN 5 ELSE 0 END
        FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    IF @Place = 0 AND @OwnHosp IS NOT NULL
    BEGIN
        SET @Took = 1
        SET @Place = 1
        IF @Stored = 1
            SELECT @Place = CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) = '' THEN 1
                                 WHEN LTrim(RTrim(IsNull(Account2, ''))) = '' THEN 2
                                 WHEN LTrim(RTrim(IsNull(Account3, ''))) = '' THEN 3
                                 WHEN LTrim(RTrim(IsNull(Account4, ''))) = '' THEN 4
                                 WHEN LTrim(RTrim(IsNull(Account5, ''))) = '' THEN 5 ELSE 0 END
            FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        IF @Place = 0
        BEGIN
            SET @Message = @Old + ' has money of its own on this bill (' + Convert(varchar(30), @OwnHosp, 1)
                           + ' on the hospital bill, ' + Convert(varchar(30), @OwnFee, 1)
                           + ' on the professional fees) and stays an account of it, but its partition has no place left for it: '
                           + 'the bill''s account cannot be changed to ' + @New + '.'
            RAISERROR('%s', 16, 1, @Message)
            RETURN 1
        END
    END

    BEGIN TRAN
    UPDATE tbBillDailyBill SET AccountNum = @Old
    WHERE IDNum = @IDNum AND IsNull(LTrim(RTrim(AccountNum)), '') = ''
      AND LineID IN (SELECT LineID FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND Paid = 1)
    UPDATE tbBillOPDailyOut SET AccountNum = @Old
    WHERE IDNum = @IDNum AND IsNull(LTrim(RTrim(AccountNum)), '') = ''
      AND LineID IN (SELECT LineID FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND Paid = 1)
    IF @Stored = 0
    BEGIN
        IF @Place > 0
        BEGIN
            EXEC sp_VELK_ShareBill @IDNum, @AccountNum, @Old, @UserID
        END
    END
    ELSE
    BEGIN
        -- The two accounts change roles: the place (a free one taken without a share) and the
        -- fee moves that were the one's are the other's.
        UPDATE tbVelkMultipleCompanyMaster SET
            PrimaryAccount = @AccountNum,
            Account1 = CASE WHEN @Place = 1 THEN @Old ELSE Account1 END,
            Account1Amount = CASE WHEN @Place = 1 AND @Took = 1 AND Account1Amount <> 0 THEN 0 ELSE Account1Amount END,
            HospBill1 = CASE WHEN @Place = 1 AND @Took = 1 AND HospBill1 <> 0 THEN 0 ELSE HospBill1 END,
            ProfFee1 = CASE WHEN @Place = 1 AND @Took = 1 AND ProfFee1 <> 0 THEN 0 ELSE ProfFee1 END,
            Account2 = CASE WHEN @Place = 2 THEN @Old ELSE Account2 END,
            Account2Amount = CASE WHEN @Place = 2 AND @Took = 1 AND Account2Amount <> 0 THEN 0 ELSE Account2Amount END,
            HospBill2 = CASE WHEN @Place = 2 AND @Took = 1 AND HospBill2 <> 0 THEN 0 ELSE HospBill2 END,
            ProfFee2 = CASE WHEN @Place = 2 AND @Took = 1 AND ProfFee2 <> 0 THEN 0 ELSE ProfFee2 END,
            Account3 = CASE WHEN @Place = 3 THEN @Old ELSE Account3 END,
            Account3Amount = CASE WHEN @Place = 3 AND @Took = 1 AND Account3Amount <> 0 THEN 0 ELSE Account3Amount END,
            HospBill3 = CASE WHEN @Place = 3 AND @Took = 1 AND HospBill3 <> 0 THEN 0 ELSE HospBill3 END,
            ProfFee3 = CASE WHEN @Place = 3 AND @Took = 1 AND ProfFee3 <> 0 THEN 0 ELSE ProfFee3 END,
            Account4 = CASE WHEN @Place = 4 THEN @Old ELSE Account4 END,
            Account4Amount = CASE WHEN @Place = 4 AND @Took = 1 AND Account4Amount <> 0 THEN 0 ELSE Account4Amount END,
            HospBill4 = CASE WHEN @Place = 4 AND @Took = 1 AND HospBill4 <> 0 THEN 0 ELSE HospBill4 END,
            ProfFee4 = CASE WHEN @Place = 4 AND @Took = 1 AND ProfFee4 <> 0 THEN 0 ELSE ProfFee4 END,
            Account5 = CASE WHEN @Place = 5 THEN @Old ELSE Account5 END,
            Account5Amount = CASE WHEN @Place = 5 AND @Took = 1 AND Account5Amount <> 0 THEN 0 ELSE Account5Amount END,
            HospBill5 = CASE WHEN @Place = 5 AND @Took = 1 AND HospBill5 <> 0 THEN 0 ELSE HospBill5 END,
            ProfFee5 = CASE WHEN @Place = 5 AND @Took = 1 AND ProfFee5 <> 0 THEN 0 ELSE ProfFee5 END
        WHERE IDNum = @IDNum
        UPDATE tbVelkProfFeeTransfer SET
            ToAccount = CASE WHEN LTrim(RTrim(ToAccount)) = @New THEN @Old
                             WHEN LTrim(RTrim(ToAccount)) = @Old THEN @New ELSE ToAccount END,
            FromAccount = CASE WHEN LTrim(RTrim(FromAccount)) = @New THEN @Old
                               WHEN LTrim(RTrim(FromAccount)) = @Old THEN @New ELSE FromAccount END
        WHERE IDNum = @IDNum
        -- The old primary, placed with no share, no fee moved to it and no money of its own,
        -- leaves; with it the last further account, the partition.
        IF @Place > 0 AND @OwnHosp IS NULL
           AND NOT EXISTS (SELECT 1 FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum AND LTrim(RTrim(ToAccount)) = @Old)
        BEGIN
            EXEC sp_VELK_DropEmptyPlace @IDNum, @Place
        END
    END
    -- Credits that are no one's money follow the roles: the primary's to the new account, the
    -- place's (when the old account stands in it now) to the old one.
    DECLARE @Swap int
    SET @Swap = 0
    IF @Took = 0 AND @Place > 0 AND EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            AND @Old IN (LTrim(RTrim(IsNull(Account1, ''))), LTrim(RTrim(IsNull(Account2, ''))), LTrim(RTrim(IsNull(Account3, ''))),
                         LTrim(RTrim(IsNull(Account4, ''))), LTrim(RTrim(IsNull(Account5, '')))))
        SET @Swap = 1
    UPDATE tbBillDailyBill SET AccountNum = CASE WHEN LTrim(RTrim(AccountNum)) = @Old THEN @New ELSE @Old END
    WHERE IDNum = @IDNum AND (LTrim(RTrim(AccountNum)) = @Old OR (@Swap = 1 AND LTrim(RTrim(AccountNum)) = @New))
      AND LineID IN (SELECT LineID FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND OfAccount = 1 AND Paid = 0)
    UPDATE tbBillOPDailyOut SET AccountNum = CASE WHEN LTrim(RTrim(AccountNum)) = @Old THEN @New ELSE @Old END
    WHERE IDNum = @IDNum AND (LTrim(RTrim(AccountNum)) = @Old OR (@Swap = 1 AND LTrim(RTrim(AccountNum)) = @New))
      AND LineID IN (SELECT LineID FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND OfAccount = 1 AND Paid = 0)
    EXEC sp_VELK_MarkShared @IDNum
    -- A fee paid in part by an account stays its payer's: a change that would leave an account
    -- less of a doctor's fee than it paid on it is refused, and nothing of it is kept.
    DECLARE @FeesRefused int
    EXEC @FeesRefused = sp_VELK_CheckPaidFees @IDNum
    IF @FeesRefused <> 0
    BEGIN
        ROLLBACK TRAN
        RETURN 1
    END
    COMMIT TRAN
    RETURN 0
END
