-- Stores the partition row of an admission: the primary account and up to five further
-- accounts with their totals and their hospital-bill and professional-fee shares (each a part
-- of the bill's charges), and the user who stored it, and marks the admission as shared when a
-- further account is named (unmarks it when none is). A stored row is replaced, and the fee
-- moves stored with it are dropped: the caller sends the moves of the new partition after it.
--   The primary account is the bill's own account (its receivable row's, else its admission's or
-- visit's; the patient's hospital number where it names none): the share rule gives the primary
-- the rest of the bill, and a receipt naming no account counts as the bill's account's, so a
-- partition with another primary would hand that money to an account the bill does not name.
-- Another primary is refused.
--   An account of the partition stored before (its primary among them) that has money of its
-- own on the bill (a payment, a refund, an adjustment or another credit in its name) and that
-- the new partition leaves out stays in it, in the first free place, with a share of 0.00: only
-- an account of the partition holds its own money under the share rule, so that leaving it out
-- would make its money the primary account's. It then owes nothing and its money is its credit,
-- refundable to it. With no free place left the row is refused, naming the account and its
-- money.
--   Every check is made before anything is written, and the writes stand or fall together, in a
-- transaction of the procedure's own: a refusal leaves the stored row, the fee moves and the
-- marks as they were, whether or not the caller holds a transaction.
CREATE PROCEDURE sp_VELK_MultipleCompany
    @IDNum varchar(10),
    @PrimaryAccount varchar(20),
    @Account1 varchar(20),
    @Account2 varchar(20),
    @Account3 varchar(20),
    @Account4 varchar(20),
    @Account5 varchar(20),
    @PrimaryAccountAmount money,
    @Account1Amount money,
    @Account2Amount money,
    @Account3Amount money,
    @Account4Amount money,
    @Account5Amount money,
    @UserID varchar(20),
    @HospBillPrimary money,
    @HospBill1 money,
    @HospBill2 money,
    @HospBill3 money,
    @HospBill4 money,
    @HospBill5 money,
    @ProfFeePrimary money,
    @ProfFee1 money,
    @ProfFee2 money,
    @ProfFee3 money,
    @ProfFee4 money,
    @ProfFee5 money
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @HospNum varchar(20)
    DECLARE @Bill varchar(20)
    DECLARE @Given varchar(20)
    DECLARE @Kept varchar(20)
    DECLARE @Place int
    DECLARE @Free int
    DECLARE @Message varchar(600)

    EXEC sp_VELK_GetBillAccount @IDNum, @Bill OUTPUT, @HospNum OUTPUT
    SET @Given = LTrim(RTrim(IsNull(@PrimaryAccount, '')))
    IF @Given = '' SET @Given = IsNull(@HospNum, '')
    IF @Bill IS NOT NULL AND @Given <> @Bill
    BEGIN
        RAISERROR('The partition''s primary account must be the bill''s own account, %s; %s is not.', 16, 1, @Bill, @Given)
        RETURN 1
    END

    -- The accounts stored before that hold money of their own on the bill, less those the new
    -- partition names, each with the place it stood in (the primary's 0).
    CREATE TABLE #OwnMoney (AccountNum varchar(20), Hospital money, Fee money)
    EXEC sp_VELK_FillOwnMoney @IDNum
    CREATE TABLE #Kept (AccountNum varchar(20), Place int, Hospital money, Fee money, Rank int)
    INSERT INTO #Kept (AccountNum, Place, Hospital, Fee, Rank)
    SELECT p.AccountNum, Min(p.Place), o.Hospital, o.Fee, 0
    FROM (SELECT LTrim(RTrim(PrimaryAccount)) AS AccountNum, 0 AS Place FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account1)), 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account2)), 2 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account3)), 3 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account4)), 4 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account5)), 5 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum) p
    JOIN #OwnMoney o ON o.AccountNum = p.AccountNum
    WHERE IsNull(p.AccountNum, '') <> ''
    GROUP BY p.AccountNum, o.Hospital, o.Fee
    DELETE FROM #Kept
    WHERE AccountNum IN (@Given, LTrim(RTrim(IsNull(@Account1, ''))),
                         LTrim(RTrim(IsNull(@Account2, ''))), LTrim(RTrim(IsNull(@Account3, ''))),
                         LTrim(RTrim(IsNull(@Account4, ''))), LTrim(RTrim(IsNull(@Account5, ''))))
    -- Each kept account's turn, in the order of the places they stood in.
    UPDATE k SET Rank = (SELECT Count(*) FROM #Kept b WHERE b.Place < k.Place OR (b.Place = k.Place AND b.AccountNum <= k.AccountNum))
    FROM #Kept k

    -- The places the new partition leaves free; the first kept account without one is refused.
    SET @Free = CASE WHEN LTrim(RTrim(IsNull(@Account1, ''))) = '' THEN 1 ELSE 0 END
              + CASE WHEN LTrim(RTrim(IsNull(@Account2, ''))) = '' THEN 1 ELSE 0 END
              + CASE WHEN LTrim(RTrim(IsNull(@Account3, ''))) = '' THEN 1 ELSE 0 END
              + CASE WHEN LTrim(RTrim(IsNull(@Account4, ''))) = '' THEN 1 ELSE 0 END
              + CASE WHEN LTrim(RTrim(IsNull(@Account5, ''))) = '' THEN 1 ELSE 0 END
    IF EXISTS (SELECT 1 FROM #Kept WHERE Rank > @Free)
    BEGIN
        SELECT @Message = AccountNum + ' has money of its own on this bill (' + Convert(varchar(30), Hospital, 1)
                          + ' on the hospital bill, ' + Convert(varchar(30), Fee, 1)
                          + ' on the professional fees) and must stay in its partition, but no place is left for it.'
        FROM #Kept WHERE Rank = @Free + 1
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END

    BEGIN TRAN
    DELETE FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    DELETE FROM tbVelkProfFeeTransfer WHERE IDNum = @IDNum
    INSERT INTO tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, Account5,
        PrimaryAccountAmount, Account1Amount, Account2Amount, Account3Amount, Account4Amount, Account5Amount, UserID,
        HospBillPrimary, HospBill1, HospBill2, HospBill3, HospBill4, HospBill5,
        ProfFeePrimary, ProfFee1, ProfFee2, ProfFee3, ProfFee4, ProfFee5)
    VALUES (@IDNum, @PrimaryAccount, @Account1, @Account2, @Account3, @Account4, @Account5,
        @PrimaryAccountAmount, @Account1Amount, @Account2Amount, @Account3Amount, @Account4Amount, @Account5Amount, @UserID,
        @HospBillPrimary, @HospBill1, @HospBill2, @HospBill3, @HospBill4, @HospBill5,
        @ProfFeePrimary, @ProfFee1, @ProfFee2, @ProfFee3, @ProfFee4, @ProfFee5)

    WHILE EXISTS (SELECT 1 FROM #Kept)
    BEGIN
        SELECT @Kept = AccountNum FROM #Kept WHERE Rank = (SELECT Min(Rank) FROM #Kept)
        SELECT @Place = CASE WHEN IsNull(LTrim(RTrim(Account1)), '') = '' THEN 1
                             WHEN IsNull(LTrim(RTrim(Account2)), '') = '' THEN 2
                             WHEN IsNull(LTrim(RTrim(Account3)), '') = '' THEN 3
                             WHEN IsNull(LTrim(RTrim(Account4)), '') = '' THEN 4
                             WHEN IsNull(LTrim(RTrim(Account5)), '') = '' THEN 5 ELSE 0 END
        FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        UPDATE tbVelkMultipleCompanyMaster SET
            Account1 = CASE WHEN @Place = 1 THEN @Kept ELSE Account1 END,
            Account1Amount = CASE WHEN @Place = 1 THEN 0 ELSE Account1Amount END,
            HospBill1 = CASE WHEN @Place = 1 THEN 0 ELSE HospBill1 END,
            ProfFee1 = CASE WHEN @Place = 1 THEN 0 ELSE ProfFee1 END,
            Account2 = CASE WHEN @Place = 2 THEN @Kept ELSE Account2 END,
            Account2Amount = CASE WHEN @Place = 2 THEN 0 ELSE Account2Amount END,
            HospBill2 = CASE WHEN @Place = 2 THEN 0 ELSE HospBill2 END,
            ProfFee2 = CASE WHEN @Place = 2 THEN 0 ELSE ProfFee2 END,
            Account3 = CASE WHEN @Place = 3 THEN @Kept ELSE Account3 END,
            Account3Amount = CASE WHEN @Place = 3 THEN 0 ELSE Account3Amount END,
            HospBill3 = CASE WHEN @Place = 3 THEN 0 ELSE HospBill3 END,
            ProfFee3 = CASE WHEN @Place = 3 THEN 0 ELSE ProfFee3 END,
            Account4 = CASE WHEN @Place = 4 THEN @Kept ELSE Account4 END,
            Account4Amount = CASE WHEN @Place = 4 THEN 0 ELSE Account4Amount END,
            HospBill4 = CASE WHEN @Place = 4 THEN 0 ELSE HospBill4 END,
            ProfFee4 = CASE WHEN @Place = 4 THEN 0 ELSE ProfFee4 END,
            Account5 = CASE WHEN @Place = 5 THEN @Kept ELSE Account5 END,
            Account5Amount = CASE WHEN @Place = 5 THEN 0 ELSE Account5Amount END,
            HospBill5 = CASE WHEN @Place = 5 THEN 0 ELSE HospBill5 END,
            ProfFee5 = CASE WHEN @Place = 5 THEN 0 ELSE ProfFee5 END
        WHERE IDNum = @IDNum
        DELETE FROM #Kept WHERE AccountNum = @Kept
    END
    DROP TABLE #Kept

    -- The admission is marked as shared only when a further account takes part of it.
    EXEC sp_VELK_MarkShared @IDNum
    COMMIT TRAN
END
