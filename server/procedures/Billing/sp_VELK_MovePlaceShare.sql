-- Moves @Amount of the hospital bill's charges (a charge slip's net: below zero for a slip whose
-- returns pass its charges) from the share of place @From (0: the primary, which has the rest)
-- of an admission's or visit's stored partition to that of place @To, for the writers that move
-- charges from one account of a bill to another. The arithmetic is the partition's, on the
-- shares as the share rule reads them before the move (sp_VELK_FillPartitionShares), whatever
-- form the row was stored in:
--   every further account keeps its share but @From, which loses @Amount, and @To, which gains
-- it; the primary has the rest, so that it loses or gains @Amount when it is one of the two. A
-- share stored in its parts keeps its part of the fees, the move is on its part of the hospital
-- bill; a share stored as one whole amount has no sides of its own: the whole is read on the
-- hospital bill first, within what the parts and the primary's deductions, discounts and returns
-- leave of it, and on the fees for the rest, as the rule reads a whole served after the parts.
-- So a whole above the hospital bill gives the hospital bill a slip takes from the primary and
-- takes the fees instead, and gives it back when the slip returns.
--   Nothing is written, and the answer names whose share would not hold, when the move would
-- take a part below zero: 1 @From's (its hospital part, or its whole, smaller than the slip's
-- net), 2 @To's (a net return larger than its hospital part or its whole), 3 the primary's part
-- of the hospital bill below the deductions, discounts and returns it carries, 4 its part of the
-- fees so. @Short gives that share as the rule read it before the move (3 and 4: what the
-- primary had left of that side above those credits). The answer is 0 when the shares moved.
--   The places are then stored in their parts, but a share stored whole stays whole where the
-- rule reads every account so (sp_VELK_KeepPlaceWhole), served after the place that took
-- charges from it when that is what it takes (the two places then swapped, @From and @To given
-- back so), so that the slip moved back gives the first row again, or else the same shares.
CREATE PROCEDURE sp_VELK_MovePlaceShare
    @IDNum varchar(10),
    @From int OUTPUT,
    @To int OUTPUT,
    @Amount money,
    @Short money = NULL OUTPUT
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @ChargeHosp money
    DECLARE @ChargeFee money
    DECLARE @FreeHosp money
    DECLARE @FreeFee money
    DECLARE @ShareHosp money
    DECLARE @ShareFee money
    DECLARE @Left money
    DECLARE @Slot int
    DECLARE @Total money
    DECLARE @Account varchar(20)
    DECLARE @Swapped int
    DECLARE @Place int
    DECLARE @Hosp money
    DECLARE @Fee money
    SET @Short = NULL
    IF @From = @To OR @Amount = 0 RETURN 0
    CREATE TABLE #PlaceReadings (Pass int, Slot int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillPlaceReadings @IDNum, 0

    -- What the bill charges on either side, and what of it the further places share: the
    -- charges less the deductions, discounts and returns the primary carries (the credits that
    -- are no one's money naming no further account), as the share rule has it.
    SELECT @ChargeHosp = IsNull(Sum(HospitalAmount), 0), @ChargeFee = IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines WHERE IDNum = @IDNum AND OfAccount = 0
    SELECT @FreeHosp = -IsNull(Sum(HospitalAmount), 0), @FreeFee = -IsNull(Sum(FeeAmount), 0)
    FROM vwVelkLedgerLines
    WHERE IDNum = @IDNum AND OfAccount = 1 AND Paid = 0
      AND LTrim(RTrim(IsNull(AccountNum, ''))) NOT IN (SELECT AccountNum FROM #PlaceReadings WHERE Pass = 0 AND Slot > 0)
    SET @ShareHosp = CASE WHEN @ChargeHosp > 0 THEN @ChargeHosp ELSE 0 END
    SET @ShareFee = CASE WHEN @ChargeFee > 0 THEN @ChargeFee ELSE 0 END
    IF @FreeHosp > 0 SET @ShareHosp = CASE WHEN @ShareHosp > @FreeHosp THEN @ShareHosp - @FreeHosp ELSE 0 END
    IF @FreeFee > 0 SET @ShareFee = CASE WHEN @ShareFee > @FreeFee THEN @ShareFee - @FreeFee ELSE 0 END

    -- Each further place with its parts as read and the form it is stored in.
    CREATE TABLE #Moving (Slot int, AccountNum varchar(20), Whole int, Total money, Hosp money, Fee money)
    INSERT INTO #Moving (Slot, AccountNum, Whole, Total, Hosp, Fee)
    SELECT r.Slot, r.AccountNum, s.Whole, r.HospBill + r.ProfFee, r.HospBill, r.ProfFee
    FROM #PlaceReadings r
    JOIN (SELECT 1 AS Slot, CASE WHEN HospBill1 IS NULL AND ProfFee1 IS NULL THEN 1 ELSE 0 END AS Whole FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT 2, CASE WHEN HospBill2 IS NULL AND ProfFee2 IS NULL THEN 1 ELSE 0 END FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT 3, CASE WHEN HospBill3 IS NULL AND ProfFee3 IS NULL THEN 1 ELSE 0 END FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT 4, CASE WHEN HospBill4 IS NULL AND ProfFee4 IS NULL THEN 1 ELSE 0 END FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
          UNION ALL SELECT 5, CASE WHEN HospBill5 IS NULL AND ProfFee5 IS NULL THEN 1 ELSE 0 END FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum) s
        ON s.Slot = r.Slot
    WHERE r.Pass = 0 AND r.Slot > 0

    -- The move: the old place loses the slip's net, the new one gains it.
    UPDATE #Moving SET Total = Total - @Amount, Hosp = Hosp - @Amount WHERE Slot = @From
    UPDATE #Moving SET Total = Total + @Amount, Hosp = Hosp + @Amount WHERE Slot = @To
    SELECT @Short = CASE WHEN Whole = 1 THEN Total + @Amount ELSE Hosp + @Amount END
    FROM #Moving WHERE Slot = @From AND (CASE WHEN Whole = 1 THEN Total ELSE Hosp END) < 0
    IF @Short IS NOT NULL
    BEGIN
        DROP TABLE #Moving
        DROP TABLE #PlaceReadings
        RETURN 1
    END
    SELECT @Short = CASE WHEN Whole = 1 THEN Total - @Amount ELSE Hosp - @Amount END
    FROM #Moving WHERE Slot = @To AND (CASE WHEN Whole = 1 THEN Total ELSE Hosp END) < 0
    IF @Short IS NOT NULL
    BEGIN
        DROP TABLE #Moving
        DROP TABLE #PlaceReadings
        RETURN 2
    END

    -- The wholes, in the order of their places, on what the parts leave of the hospital bill
    -- first, then on the fees.
    SELECT @Left = @ShareHosp - IsNull(Sum(Hosp), 0) FROM #Moving WHERE Whole = 0
    SET @Slot = 0
    WHILE @Left >= 0
    BEGIN
        SET @Place = NULL
        SELECT @Place = Min(Slot) FROM #Moving WHERE Whole = 1 AND Slot > @Slot
        IF @Place IS NULL BREAK
        SET @Slot = @Place
        SELECT @Total = Total FROM #Moving WHERE Slot = @Slot
        UPDATE #Moving SET Hosp = CASE WHEN @Total < @Left THEN @Total ELSE @Left END,
                           Fee = @Total - CASE WHEN @Total < @Left THEN @Total ELSE @Left END
        WHERE Slot = @Slot
        SET @Left = @Left - CASE WHEN @Total < @Left THEN @Total ELSE @Left END
    END
    -- The primary keeps at least its deductions, discounts and returns on either side.
    IF @Left < 0 OR (SELECT IsNull(Sum(Fee), 0) FROM #Moving) > @ShareFee
    BEGIN
        SELECT @Short = CASE WHEN @Left < 0 THEN HospBill ELSE ProfFee END
                        - CASE WHEN @Left < 0 THEN CASE WHEN @FreeHosp > 0 THEN @FreeHosp ELSE 0 END
                               ELSE CASE WHEN @FreeFee > 0 THEN @FreeFee ELSE 0 END END
        FROM #PlaceReadings WHERE Pass = 0 AND Slot = 0
        SET @Slot = CASE WHEN @Left < 0 THEN 3 ELSE 4 END
        DROP TABLE #Moving
        DROP TABLE #PlaceReadings
        RETURN @Slot
    END

    -- What the rule must read once the charges moved: every further place's parts, the
    -- primary the rest.
    UPDATE r SET HospBill = m.Hosp, ProfFee = m.Fee
    FROM #PlaceReadings r JOIN #Moving m ON m.Slot = r.Slot
    WHERE r.Pass = 0
    UPDATE #PlaceReadings SET
        HospBill = @ChargeHosp - (SELECT IsNull(Sum(Hosp), 0) FROM #Moving),
        ProfFee = @ChargeFee - (SELECT IsNull(Sum(Fee), 0) FROM #Moving)
    WHERE Pass = 0 AND Slot = 0
    -- A place the slip reaches that has no reading yet (an account just placed) is read so.
    INSERT INTO #PlaceReadings (Pass, Slot, AccountNum, HospBill, ProfFee)
    SELECT 0, m.Slot, m.AccountNum, m.Hosp, m.Fee FROM #Moving m
    WHERE NOT EXISTS (SELECT 1 FROM #PlaceReadings r WHERE r.Pass = 0 AND r.Slot = m.Slot)

    -- Stored in their parts first.
    SET @Slot = 0
    WHILE 1 = 1
    BEGIN
        SET @Place = NULL
        SELECT @Place = Min(Slot) FROM #Moving WHERE Slot > @Slot
        IF @Place IS NULL BREAK
        SET @Slot = @Place
        SELECT @Hosp = Hosp, @Fee = Fee FROM #Moving WHERE Slot = @Slot
        SET @Total = @Hosp + @Fee
        EXEC sp_VELK_SetPlaceShare @IDNum, @Slot, @Total, @Hosp, @Fee
    END
    -- Then each share that was stored whole, whole again where the rule reads it alike.
    SET @Account = ''
    WHILE 1 = 1
    BEGIN
        SET @Place = NULL
        SELECT @Account = Min(AccountNum) FROM #Moving WHERE Whole = 1 AND AccountNum > @Account
        IF @Account IS NULL BREAK
        SELECT @Place = Slot, @Total = Total FROM #Moving WHERE AccountNum = @Account
        EXEC @Swapped = sp_VELK_KeepPlaceWhole @IDNum, @Place, @Total, @To
        IF @Swapped = 1
        BEGIN
            -- The two places changed hands: so do the places the caller knows.
            UPDATE #Moving SET Slot = CASE WHEN Slot = @Place THEN @To ELSE @Place END WHERE Slot IN (@Place, @To)
            IF @From = @Place SET @From = @To
            ELSE IF @From = @To SET @From = @Place
            SET @To = @Place
        END
    END
    DROP TABLE #Moving
    DROP TABLE #PlaceReadings
    RETURN 0
END
