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
--   The shares are checked as the partition windows check them, for every caller: no account
-- in two places, no further place's share of more than two decimals, no share below zero nor
-- above what the bill charges on its side, no further place's share above what is left to pay
-- on its side after the deductions, discounts and returns the primary carries, nor the further
-- places together (the primary, which has the rest, never below zero nor below those credits),
-- each refused in the windows' sentence; called alone, outside a caller's transaction, an
-- account that paid on a doctor's fee keeps at least what it paid of that fee
-- (sp_VELK_CheckPaidFees). A window's
-- save hands over @Version, the bill's change number as it read it: when another copy has
-- changed the bill's account, partition, fee moves, splits or marks since, the save is refused,
-- saying so. The number moves with the write.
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
    @ProfFee5 money,
    @Version bigint = NULL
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
    DECLARE @ChargeHosp money
    DECLARE @ChargeFee money
    DECLARE @Refused int
    DECLARE @Outer int
    SET @Outer = @@TRANCOUNT

    -- A window's save hands over the bill as the window read it: another copy's change since
    -- then is not overwritten unseen.
    EXEC @Refused = sp_VELK_CheckBillVersion @IDNum, @Version
    IF @Refused <> 0 RETURN 1

    EXEC sp_VELK_GetBillAccount @IDNum, @Bill OUTPUT, @HospNum OUTPUT
    SET @Given = LTrim(RTrim(IsNull(@PrimaryAccount, '')))
    IF @Given = '' SET @Given = IsNull(@HospNum, '')
    IF @Bill IS NOT NULL AND @Given <> @Bill
    BEGIN
        RAISERROR('The partition''s primary account must be the bill''s own account, %s; %s is not.', 16, 1, @Bill, @Given)
        RETURN 1
    END

    -- What the partition windows refuse is refused here too, whoever calls, in their words: an
    -- account in two places, a share of more than two decimals (a further place's: the
    -- primary's is the rest of the bill), a share below zero or above what the bill charges
    -- on its side (a share stored whole, without its sides, against the whole bill).
    CREATE TABLE #Places (Place int, AccountNum varchar(20), Whose varchar(60), Total money, Hosp money, Fee money)
    INSERT INTO #Places (Place, AccountNum, Total, Hosp, Fee)
              SELECT 0, @Given, @PrimaryAccountAmount, @HospBillPrimary, @ProfFeePrimary
    UNION ALL SELECT 1, LTrim(RTrim(IsNull(@Account1, ''))), @Account1Amount, @HospBill1, @ProfFee1
    UNION ALL SELECT 2, LTrim(RTrim(IsNull(@Account2, ''))), @Account2Amount, @HospBill2, @ProfFee2
    UNION ALL SELECT 3, LTrim(RTrim(IsNull(@Account3, ''))), @Account3Amount, @HospBill3, @ProfFee3
    UNION ALL SELECT 4, LTrim(RTrim(IsNull(@Account4, ''))), @Account4Amount, @HospBill4, @ProfFee4
    UNION ALL SELECT 5, LTrim(RTrim(IsNull(@Account5, ''))), @Account5Amount, @HospBill5, @ProfFee5
    UPDATE #Places SET Whose = CASE WHEN AccountNum <> '' THEN AccountNum + '''s'
                                    WHEN Place = 0 THEN 'The primary account''s'
                                    ELSE 'The ' + CASE Place WHEN 1 THEN '1st' WHEN 2 THEN '2nd' WHEN 3 THEN '3rd' ELSE Convert(varchar(2), Place) + 'th' END
                                         + ' partition''s' END
    IF EXISTS (SELECT 1 FROM #Places WHERE AccountNum <> '' GROUP BY AccountNum HAVING Count(*) > 1)
    BEGIN
        RAISERROR('%s', 16, 1, 'Account Code is allready in the list..')
        RETURN 1
    END
    SELECT @Place = Min(Place) FROM #Places
    WHERE Place > 0 AND (Hosp <> Round(Hosp, 2) OR Fee <> Round(Fee, 2) OR Total <> Round(Total, 2))
    SELECT @Message = Whose + CASE WHEN Hosp <> Round(Hosp, 2) THEN ' share of the hospital bill'
                                   WHEN Fee <> Round(Fee, 2) THEN ' share of the professional fee'
                                   ELSE ' share of the bill' END + ' cannot have more than 2 decimals!'
    FROM #Places WHERE Place = @Place
    IF @Message IS NOT NULL
    BEGIN
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    SELECT @ChargeHosp = IsNull(Sum(HospitalAmount), 0), @ChargeFee = IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND OfAccount = 0
    -- The deductions, discounts and returns the primary carries (credits that are no one's
    -- money naming no further account of the partition): a further account shares only what
    -- is left to pay after them, or it would owe what they took off the bill and the primary
    -- would keep as its credit money it never paid. (The primary's stored figures are not read:
    -- its part is the rest.)
    DECLARE @FreeHosp money
    DECLARE @FreeFee money
    SELECT @FreeHosp = -IsNull(Sum(HospitalAmount), 0), @FreeFee = -IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines
    WHERE IDNum = @IDNum AND OfAccount = 1 AND Paid = 0
      AND LTrim(RTrim(IsNull(AccountNum, ''))) NOT IN (SELECT AccountNum FROM #Places WHERE Place > 0 AND AccountNum <> '')
    IF @FreeHosp < 0 SET @FreeHosp = 0
    IF @FreeFee < 0 SET @FreeFee = 0
    -- Each share against its side's charges, a further place's against what is left to pay of
    -- them (Free: the credits that lower them); a share above it is told first (a partition
    -- above it leaves the primary below its credits), then the places in their order.
    CREATE TABLE #Shares (Told int, Whose varchar(60), Side varchar(20), Sides varchar(24), Share money, Charges money, Free money)
    INSERT INTO #Shares (Told, Whose, Side, Sides, Share, Charges, Free)
    SELECT CASE WHEN s.Share > s.Charges - s.Free THEN 0 ELSE 100 END + s.Place * 10 + s.SideNo,
        s.Whose, s.Side, s.Sides, s.Share, s.Charges, s.Free
    FROM (SELECT Place, AccountNum, Whose, 0 AS SideNo, 'hospital bill' AS Side, 'hospital bill''s' AS Sides, Hosp AS Share,
                 @ChargeHosp AS Charges, CASE WHEN Place > 0 THEN @FreeHosp ELSE 0 END AS Free
              FROM #Places WHERE Hosp IS NOT NULL OR Fee IS NOT NULL
          UNION ALL
          SELECT Place, AccountNum, Whose, 1, 'professional fee', 'professional fees''', Fee, @ChargeFee,
                 CASE WHEN Place > 0 THEN @FreeFee ELSE 0 END
              FROM #Places WHERE Hosp IS NOT NULL OR Fee IS NOT NULL
          UNION ALL
          SELECT Place, AccountNum, Whose, 2, 'bill', 'bill''s', Total, @ChargeHosp + @ChargeFee,
                 CASE WHEN Place > 0 THEN @FreeHosp + @FreeFee ELSE 0 END
              FROM #Places WHERE Hosp IS NULL AND Fee IS NULL) s
    WHERE (s.Place = 0 OR s.AccountNum <> '') AND (s.Share > s.Charges - s.Free OR s.Share < 0)
    SELECT @Place = Min(Told) FROM #Shares
    SELECT @Message = Whose + ' share of the ' + Side + ' would be ' + Convert(varchar(30), Share, 1)
                      + CASE WHEN Share <= Charges - Free THEN '.' + Char(13) + Char(10) + 'No share may be below zero nor above what the bill charges.'
                             WHEN Free = 0 THEN ', above the ' + Sides + ' charges of ' + Convert(varchar(30), Charges, 1)
                                  + '.' + Char(13) + Char(10) + 'No share may be below zero nor above what the bill charges.'
                             ELSE ', above the ' + Convert(varchar(30), Charges - Free, 1) + ' left to pay of the ' + Sides
                                  + ' charges of ' + Convert(varchar(30), Charges, 1) + ' after ' + Convert(varchar(30), Free, 1)
                                  + ' of deductions, discounts and returns.' + Char(13) + Char(10)
                                  + 'No share may be below zero nor above what is left to pay on its side.' END
    FROM #Shares WHERE Told = @Place
    DROP TABLE #Shares
    IF @Message IS NOT NULL
    BEGIN
        DROP TABLE #Places
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    -- The further places together: the primary has the rest of the charges on either side
    -- (whatever figures it was sent), never below zero nor below the deductions, discounts and
    -- returns it carries, or a further account would owe what they took off the bill. Told as the
    -- windows tell the primary's share. A share stored whole has no sides: with one, the bill.
    DECLARE @RestHosp money
    DECLARE @RestFee money
    DECLARE @Wholes int
    SELECT @RestHosp = @ChargeHosp - IsNull(Sum(CASE WHEN Hosp IS NULL AND Fee IS NULL THEN IsNull(Total, 0) ELSE IsNull(Hosp, 0) END), 0),
           @RestFee = @ChargeFee - IsNull(Sum(CASE WHEN Hosp IS NULL AND Fee IS NULL THEN 0 ELSE IsNull(Fee, 0) END), 0),
           @Wholes = IsNull(Sum(CASE WHEN Hosp IS NULL AND Fee IS NULL THEN 1 ELSE 0 END), 0)
    FROM #Places WHERE Place > 0 AND AccountNum <> ''
    -- Told as the windows tell it: below zero first, the hospital bill before the fees.
    DECLARE @Told int
    SET @Told = CASE WHEN @Wholes > 0 AND @RestHosp + @RestFee < 0 THEN 1
                     WHEN @Wholes > 0 AND @RestHosp + @RestFee < @FreeHosp + @FreeFee THEN 2
                     WHEN @Wholes > 0 THEN 0
                     WHEN @RestHosp < 0 THEN 3
                     WHEN @RestFee < 0 THEN 4
                     WHEN @RestHosp < @FreeHosp THEN 5
                     WHEN @RestFee < @FreeFee THEN 6 ELSE 0 END
    SELECT @Message = Whose + ' share of the '
                      + CASE WHEN @Told IN (1, 2) THEN 'bill' WHEN @Told IN (3, 5) THEN 'hospital bill' ELSE 'professional fee' END
                      + ' would be '
                      + Convert(varchar(30), CASE WHEN @Told IN (1, 2) THEN @RestHosp + @RestFee WHEN @Told IN (3, 5) THEN @RestHosp ELSE @RestFee END, 1)
                      + CASE WHEN @Told IN (1, 3, 4) THEN '.' + Char(13) + Char(10) + 'No share may be below zero nor above what the bill charges.'
                             ELSE ', below the ' + Convert(varchar(30), CASE @Told WHEN 2 THEN @FreeHosp + @FreeFee WHEN 5 THEN @FreeHosp ELSE @FreeFee END, 1)
                                  + ' of deductions, discounts and returns it carries.' + Char(13) + Char(10)
                                  + 'No share may be below zero nor above what is left to pay on its side.' END
    FROM #Places
    WHERE Place = 0 AND @Told > 0
    DROP TABLE #Places
    IF @Message IS NOT NULL
    BEGIN
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END

    -- The work tables are made inside the transaction, so that a refusal that rolls it back
    -- leaves none behind on any server.
    BEGIN TRAN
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
    DROP TABLE #OwnMoney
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
        ROLLBACK TRAN
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END

    -- Moved only while it is still the number the window read, in one statement: two copies
    -- that both passed the check above cannot both save.
    EXEC @Refused = sp_VELK_MoveBillVersion @IDNum, @Version
    IF @Refused <> 0
    BEGIN
        ROLLBACK TRAN
        RETURN 1
    END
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

    -- The admission is marked as shared only when a further account takes part of it.
    EXEC sp_VELK_MarkShared @IDNum
    -- A payment on a doctor's fee stays with its payer. A caller that holds its own transaction
    -- sends the fee moves of the partition after this row and checks the bill once they are in
    -- (sp_VELK_CheckPaidFees), as the windows do; called alone, the row is the whole change.
    IF @Outer = 0
    BEGIN
        EXEC @Refused = sp_VELK_CheckPaidFees @IDNum
        IF @Refused <> 0
        BEGIN
            ROLLBACK TRAN
            RETURN 1
        END
    END
    COMMIT TRAN
END
