-- Stores the partition row of an admission: the primary account and up to five further
-- accounts with their totals and their hospital-bill and professional-fee shares (each a part
-- of the bill's charges), and the user who stored it, and marks the admission as shared when a
-- further account is named (unmarks it when none is). A stored row is replaced, and the fee
-- moves stored with it are dropped: the caller sends the moves of the new partition after it.
--   An account of the partition stored before that has money of its own on the bill (a
-- payment, a refund, an adjustment or another credit in its name) and that the new partition
-- leaves out stays in it, in the first free place, with a share of 0.00: only an account of the
-- partition holds its own money under the share rule, so that leaving it out would make its
-- money the primary account's. It then owes nothing and its money is its credit, refundable to
-- it. With no free place left the row is refused, naming the account.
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
    DECLARE @Kept varchar(20)
    DECLARE @Place int
    DECLARE @Multiple int
    -- The further accounts stored before that hold money of their own on the bill, less those
    -- the new partition names.
    CREATE TABLE #Kept (AccountNum varchar(20), Place int)
    INSERT INTO #Kept (AccountNum, Place)
    SELECT p.AccountNum, Min(p.Place)
    FROM (SELECT LTrim(RTrim(Account1)) AS AccountNum, 1 AS Place FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account2)), 2 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account3)), 3 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account4)), 4 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT LTrim(RTrim(Account5)), 5 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum) p
    WHERE IsNull(p.AccountNum, '') <> ''
      AND EXISTS (SELECT 1 FROM vwVelkLedgerLines l
                  WHERE l.IDNum = @IDNum AND l.OfAccount = 1 AND LTrim(RTrim(l.AccountNum)) = p.AccountNum)
    GROUP BY p.AccountNum
    DELETE FROM #Kept
    WHERE AccountNum IN (LTrim(RTrim(IsNull(@PrimaryAccount, ''))), LTrim(RTrim(IsNull(@Account1, ''))),
                         LTrim(RTrim(IsNull(@Account2, ''))), LTrim(RTrim(IsNull(@Account3, ''))),
                         LTrim(RTrim(IsNull(@Account4, ''))), LTrim(RTrim(IsNull(@Account5, ''))))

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
        -- In the order of the places they stood in.
        SELECT @Place = Min(Place) FROM #Kept
        SELECT @Kept = Min(AccountNum) FROM #Kept WHERE Place = @Place
        SELECT @Place = CASE WHEN IsNull(LTrim(RTrim(Account1)), '') = '' THEN 1
                             WHEN IsNull(LTrim(RTrim(Account2)), '') = '' THEN 2
                             WHEN IsNull(LTrim(RTrim(Account3)), '') = '' THEN 3
                             WHEN IsNull(LTrim(RTrim(Account4)), '') = '' THEN 4
                             WHEN IsNull(LTrim(RTrim(Account5)), '') = '' THEN 5 ELSE 0 END
        FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        IF @Place = 0
        BEGIN
            RAISERROR('%s has money of its own on this bill and must stay in its partition, but no place is left for it.', 16, 1, @Kept)
            RETURN
        END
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
    SELECT @Multiple = CASE WHEN IsNull(Account1, '') <> '' OR IsNull(Account2, '') <> '' OR IsNull(Account3, '') <> ''
                                 OR IsNull(Account4, '') <> '' OR IsNull(Account5, '') <> '' THEN 1 ELSE 0 END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    UPDATE tbVelkMaster SET isMultiple = @Multiple WHERE IDNum = @IDNum
    -- The admission's own mark is what the statement and the account-number update read.
    UPDATE Patient_Data..tbPatient SET isMultiple = @Multiple WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbOutPatient SET isMultiple = @Multiple WHERE IDNum = @IDNum
END
