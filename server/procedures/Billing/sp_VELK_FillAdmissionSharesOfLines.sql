-- Fills the caller's #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee) with the paying accounts of the bill of each admission or visit of the caller's
-- #ShareAdmissions (IDNum) and what each owes of it: the shares the ledger window shows.
-- The lines counted are the caller's #ShareLines (IDNum, AccountNum, OfAccount, IsPaid (the
-- line kind's Paid), HospitalAmount, FeeAmount, OwnerSlot): every line of those admissions and of no other, or
-- those dated before a day for the shares as they stood then (sp_VELK_FillAdmissionShares
-- gathers them), so that a caller that needs the lines for more than the shares reads them
-- once.
--   The bill's charges are what its accounts share; every other line (OfAccount: a payment,
-- a discount or other credit, a refund) is the money of the account it names. Each account
-- owes its part of the charges less its own money on the bill:
--   a bill never partitioned is owed whole by its paying account (the patient's own when it
-- names none): every line is that account's;
--   a partitioned bill: each further account's part of the charges is what the partition
-- gives it (a share stored without its parts, Whole, on the hospital bill first, then on the
-- fees), served in the order of the places, never below zero nor beyond what the places
-- before left of what is left to pay (the charges less the deductions, discounts and returns
-- the primary carries); the primary account (the partition's, or the bill's own paying
-- account where the partition names none) has the rest of the charges. A line's money is the
-- account's it names when that account is one of the bill's, else the primary account's.
-- What an account paid beyond its part is its own credit: its part goes below zero and no
-- other account's part moves. An account named in two places of a partition is one account,
-- in the first of them (the primary's first). The sides are not netted: the accounts' parts
-- of the hospital bill add up to the bill's hospital balance and their parts of the fees to
-- its fees' balance.
--   The rule leaves, on each of the caller's lines of a partitioned bill that is some account's
-- money, the place (Slot) of the account whose it is in OwnerSlot: NULL is the primary
-- account's (Slot 0), as every line of a bill never partitioned. Readers that list an
-- account's payments and credits take them by it.
-- All the admissions are worked out together, in one statement for all their places.
CREATE PROCEDURE sp_VELK_FillAdmissionSharesOfLines
AS
BEGIN
    SET NOCOUNT ON
    -- Each bill's balance on either side, its charges, and what of them the places share
    -- (none below zero): the lines summed by admission in one sorted pass, then the bills
    -- without a line.
    CREATE TABLE #ShareBills (IDNum varchar(10) NOT NULL PRIMARY KEY, Hosp money, Fee money, ChargeHosp money, ChargeFee money,
        ShareHosp money, ShareFee money)
    INSERT INTO #ShareBills (IDNum, Hosp, Fee, ChargeHosp, ChargeFee, ShareHosp, ShareFee)
    SELECT s.IDNum, s.Hosp, s.Fee, s.ChargeHosp, s.ChargeFee,
        CASE WHEN s.ChargeHosp > 0 THEN s.ChargeHosp ELSE 0 END, CASE WHEN s.ChargeFee > 0 THEN s.ChargeFee ELSE 0 END
    FROM (SELECT l.IDNum, IsNull(Sum(l.HospitalAmount), 0) AS Hosp, IsNull(Sum(l.FeeAmount), 0) AS Fee,
              IsNull(Sum(CASE WHEN l.OfAccount = 1 THEN 0 ELSE l.HospitalAmount END), 0) AS ChargeHosp,
              IsNull(Sum(CASE WHEN l.OfAccount = 1 THEN 0 ELSE l.FeeAmount END), 0) AS ChargeFee
          FROM #ShareLines l
          WHERE l.IDNum IS NOT NULL
          GROUP BY l.IDNum) s
    INSERT INTO #ShareBills (IDNum, Hosp, Fee, ChargeHosp, ChargeFee, ShareHosp, ShareFee)
    SELECT DISTINCT a.IDNum, 0, 0, 0, 0, 0, 0
    FROM #ShareAdmissions a
    WHERE a.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM #ShareBills b WHERE b.IDNum = a.IDNum)

    -- A bill never partitioned.
    INSERT INTO #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee)
    SELECT v.IDNum, 0, 1, v.PayingAccount, b.Hosp, b.Fee
    FROM tbVelkMaster v
    JOIN #ShareBills b ON b.IDNum = v.IDNum
    WHERE v.IDNum IN (SELECT IDNum FROM #ShareBills)
      AND NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum = v.IDNum)

    -- The partitioned ones, when there are any (most readers' bills are not: the places'
    -- work is not done for nothing).
    IF EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills))
    BEGIN
        -- Every place of each partition with its parts of the charges (sp_VELK_FillSharePlaces).
        -- Each partitioned bill's credits that are no one's money, by the account each names:
        -- the further places share what is left to pay after those the primary carries.
        CREATE TABLE #ShareDeductions (IDNum varchar(10), AccountNum varchar(20), Hosp money, Fee money)
        INSERT INTO #ShareDeductions (IDNum, AccountNum, Hosp, Fee)
        SELECT l.IDNum, l.AccountNum, -Sum(l.HospitalAmount), -Sum(l.FeeAmount)
        FROM #ShareLines l
        WHERE l.OfAccount = 1 AND l.IsPaid = 0
          AND l.IDNum IN (SELECT m.IDNum FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills))
        GROUP BY l.IDNum, l.AccountNum
        CREATE TABLE #SharePlaces (IDNum varchar(10), Slot int, AccountNum varchar(20), HospBill money, ProfFee money,
            Whole money, HospPart money, FeePart money)
        EXEC sp_VELK_FillSharePlaces
        DROP TABLE #ShareDeductions

        -- Each account of each bill in the first place it stands in.
        CREATE TABLE #ShareAccounts (IDNum varchar(10), AccountNum varchar(20), Slot int, PRIMARY KEY (IDNum, AccountNum))
        INSERT INTO #ShareAccounts (IDNum, AccountNum, Slot)
        SELECT IDNum, Min(AccountNum), Min(Slot) FROM #SharePlaces GROUP BY IDNum, AccountNum

        -- Whose each line's money is: the account it names when that is one of the bill's
        -- further accounts; every other line is the primary account's (NULL, as it stands), so
        -- only the further accounts' lines are written, most bills' few or none.
        UPDATE l SET OwnerSlot = a.Slot
        FROM #ShareLines l JOIN #ShareAccounts a ON a.IDNum = l.IDNum AND a.AccountNum = l.AccountNum
        WHERE l.OfAccount = 1 AND a.Slot > 0

        -- Each further account's own money on the bill, from its own lines; the primary's is
        -- the rest of the bill's money (its balance less its charges, summed once above).
        CREATE TABLE #SlotMoney (IDNum varchar(10), Slot int, Hosp money, Fee money, PRIMARY KEY (IDNum, Slot))
        INSERT INTO #SlotMoney (IDNum, Slot, Hosp, Fee)
        SELECT IDNum, OwnerSlot, IsNull(Sum(HospitalAmount), 0), IsNull(Sum(FeeAmount), 0)
        FROM #ShareLines
        WHERE OwnerSlot > 0
        GROUP BY IDNum, OwnerSlot

        -- Each account its parts of the charges with its own money's effect on the bill (its
        -- credits lower them, a refund to it raises them).
        INSERT INTO #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee)
        SELECT a.IDNum, a.Slot, CASE WHEN a.Slot = 0 THEN 1 ELSE 0 END, a.AccountNum,
            p.HospPart + CASE WHEN a.Slot = 0 THEN b.Hosp - b.ChargeHosp - IsNull(o.Hosp, 0) ELSE IsNull(c.Hosp, 0) END,
            p.FeePart + CASE WHEN a.Slot = 0 THEN b.Fee - b.ChargeFee - IsNull(o.Fee, 0) ELSE IsNull(c.Fee, 0) END
        FROM #ShareAccounts a
        JOIN #ShareBills b ON b.IDNum = a.IDNum
        JOIN (SELECT p.IDNum, a.Slot, Sum(p.HospPart) AS HospPart, Sum(p.FeePart) AS FeePart
              FROM #SharePlaces p JOIN #ShareAccounts a ON a.IDNum = p.IDNum AND a.AccountNum = p.AccountNum
              GROUP BY p.IDNum, a.Slot) p ON p.IDNum = a.IDNum AND p.Slot = a.Slot
        LEFT JOIN #SlotMoney c ON c.IDNum = a.IDNum AND c.Slot = a.Slot
        LEFT JOIN (SELECT IDNum, Sum(Hosp) AS Hosp, Sum(Fee) AS Fee FROM #SlotMoney GROUP BY IDNum) o ON o.IDNum = a.IDNum

        DROP TABLE #SlotMoney
        DROP TABLE #ShareAccounts
        DROP TABLE #SharePlaces
    END
    DROP TABLE #ShareBills
END
