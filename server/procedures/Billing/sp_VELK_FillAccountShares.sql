-- Fills the caller's #Shares (Slot, IsPrimary, AccountNum, HospBill, ProfFee, Whole) with
-- the paying accounts of an admission's or visit's bill and the open share of each, as
-- sp_VELK_LoadMultipleCompanies_Ver2 answers them. With @AsOf, only the lines dated before
-- it count: the shares as they stood then.
CREATE PROCEDURE sp_VELK_FillAccountShares
    @IDNum varchar(10),
    @AsOf datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Hosp money
    DECLARE @Fee money
    DECLARE @Move money
    DECLARE @RemHosp money
    DECLARE @RemFee money
    DECLARE @Slot int
    -- The admission's lines, read once: its open bill and fees, and what each account's
    -- name credited on either.
    CREATE TABLE #Credited (AccountNum varchar(20), Hosp money, Fee money)
    SELECT @Hosp = IsNull(Sum(HospitalAmount), 0), @Fee = IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND (@AsOf IS NULL OR TransDate < @AsOf)
    INSERT INTO #Credited (AccountNum, Hosp, Fee)
    SELECT AccountNum, -Sum(HospitalAmount), -Sum(FeeAmount)
    FROM vwVelkLedgerLines
    WHERE IDNum = @IDNum AND IsCredit = 1 AND IsNull(AccountNum, '') <> '' AND (@AsOf IS NULL OR TransDate < @AsOf)
    GROUP BY AccountNum
    IF @Hosp < 0 AND @Fee > 0
    BEGIN
        SET @Move = CASE WHEN -@Hosp < @Fee THEN -@Hosp ELSE @Fee END
        SET @Hosp = @Hosp + @Move
        SET @Fee = @Fee - @Move
    END
    IF @Fee < 0 AND @Hosp > 0
    BEGIN
        SET @Move = CASE WHEN -@Fee < @Hosp THEN -@Fee ELSE @Hosp END
        SET @Fee = @Fee + @Move
        SET @Hosp = @Hosp - @Move
    END

    IF NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
        INSERT INTO #Shares (Slot, IsPrimary, AccountNum, HospBill, ProfFee)
        SELECT 0, 1, IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), HospNum), @Hosp, @Fee FROM tbVelkMaster WHERE IDNum = @IDNum
    ELSE
    BEGIN
        -- A share stored without its parts (Whole) is owed on the hospital bill first, then on
        -- the fees.
        INSERT INTO #Shares (Slot, IsPrimary, AccountNum, HospBill, ProfFee, Whole)
        SELECT s.Slot, 0, s.AccountNum,
            IsNull(s.HospBill, 0) - IsNull(c.Hosp, 0),
            IsNull(s.ProfFee, 0) - IsNull(c.Fee, 0),
            CASE WHEN s.HospBill IS NULL AND s.ProfFee IS NULL
                 THEN IsNull(s.Amount, 0) - IsNull(c.Hosp, 0) - IsNull(c.Fee, 0) END
        FROM (
            SELECT 1 AS Slot, Account1 AS AccountNum, Account1Amount AS Amount, HospBill1 AS HospBill, ProfFee1 AS ProfFee
                FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT 2, Account2, Account2Amount, HospBill2, ProfFee2 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT 3, Account3, Account3Amount, HospBill3, ProfFee3 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT 4, Account4, Account4Amount, HospBill4, ProfFee4 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
            UNION ALL SELECT 5, Account5, Account5Amount, HospBill5, ProfFee5 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
        ) s
        LEFT JOIN #Credited c ON c.AccountNum = s.AccountNum
        WHERE IsNull(s.AccountNum, '') <> ''

        SET @RemHosp = CASE WHEN @Hosp > 0 THEN @Hosp ELSE 0 END
        SET @RemFee = CASE WHEN @Fee > 0 THEN @Fee ELSE 0 END
        SET @Slot = 1
        WHILE @Slot <= 5
        BEGIN
            UPDATE #Shares SET HospBill = CASE WHEN Whole < 0 THEN 0 ELSE Whole END, ProfFee = 0
            WHERE Slot = @Slot AND Whole IS NOT NULL
            UPDATE #Shares SET
                HospBill = CASE WHEN HospBill < 0 THEN 0 WHEN HospBill > @RemHosp THEN @RemHosp ELSE HospBill END
            WHERE Slot = @Slot
            UPDATE #Shares SET ProfFee = Whole - HospBill WHERE Slot = @Slot AND Whole > HospBill
            UPDATE #Shares SET
                ProfFee = CASE WHEN ProfFee < 0 THEN 0 WHEN ProfFee > @RemFee THEN @RemFee ELSE ProfFee END
            WHERE Slot = @Slot
            SELECT @RemHosp = @RemHosp - HospBill, @RemFee = @RemFee - ProfFee FROM #Shares WHERE Slot = @Slot
            SET @Slot = @Slot + 1
        END

        INSERT INTO #Shares (Slot, IsPrimary, AccountNum, HospBill, ProfFee)
        SELECT 0, 1, m.PrimaryAccount,
            @Hosp - IsNull((SELECT Sum(HospBill) FROM #Shares WHERE Slot > 0), 0),
            @Fee - IsNull((SELECT Sum(ProfFee) FROM #Shares WHERE Slot > 0), 0)
        FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum = @IDNum
    END
    DROP TABLE #Credited

END
