-- Fills the caller's #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee,
-- Whole) with the paying accounts of the bill of each admission or visit of the caller's
-- #ShareAdmissions (IDNum) and the open share of each: the shares the ledger window shows.
-- The lines counted are the caller's #ShareLines (IDNum, AccountNum, IsCredit, HospitalAmount,
-- FeeAmount): every line of those admissions and of no other, or those dated before a day for
-- the shares as they stood then (sp_VELK_FillAdmissionShares gathers them), so that a caller
-- that needs the lines for more than the shares reads them once.
--   Every account's share is what its partition row gives it, less what was credited in the
-- account's name; a share stored without its parts (Whole) is owed on the hospital bill
-- first, then on the fees. The accounts are served in the order of their slots, each never
-- below zero nor above what is left of the bill's open hospital bill and fees; the primary
-- account (slot 0) owes the rest. A bill never partitioned is owed whole by its paying
-- account (the patient's own when it names none). Where one side of the bill is in credit
-- and the other owes, the credit settles what the other owes first.
-- All the admissions are worked out together: the slots are served one after the other for
-- all of them at once.
CREATE PROCEDURE sp_VELK_FillAdmissionSharesOfLines
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Slot int, @LastSlot int
    -- Each bill's open hospital bill and fees, and what is left of them as the slots are served:
    -- the lines summed by admission in one sorted pass (a join from the admissions would index
    -- every line first), then the bills without a line.
    CREATE TABLE #ShareBills (IDNum varchar(10) NOT NULL PRIMARY KEY, Hosp money, Fee money, RemHosp money, RemFee money)
    INSERT INTO #ShareBills (IDNum, Hosp, Fee, RemHosp, RemFee)
    SELECT n.IDNum, n.Hosp, n.Fee, CASE WHEN n.Hosp > 0 THEN n.Hosp ELSE 0 END, CASE WHEN n.Fee > 0 THEN n.Fee ELSE 0 END
    FROM (SELECT s.IDNum,
              CASE WHEN s.Hosp < 0 AND s.Fee > 0 THEN CASE WHEN -s.Hosp < s.Fee THEN 0 ELSE s.Hosp + s.Fee END
                   WHEN s.Fee < 0 AND s.Hosp > 0 THEN CASE WHEN -s.Fee < s.Hosp THEN s.Hosp + s.Fee ELSE 0 END
                   ELSE s.Hosp END AS Hosp,
              CASE WHEN s.Hosp < 0 AND s.Fee > 0 THEN CASE WHEN -s.Hosp < s.Fee THEN s.Fee + s.Hosp ELSE 0 END
                   WHEN s.Fee < 0 AND s.Hosp > 0 THEN CASE WHEN -s.Fee < s.Hosp THEN 0 ELSE s.Fee + s.Hosp END
                   ELSE s.Fee END AS Fee
          FROM (SELECT l.IDNum, IsNull(Sum(l.HospitalAmount), 0) AS Hosp, IsNull(Sum(l.FeeAmount), 0) AS Fee
                FROM #ShareLines l
                WHERE l.IDNum IS NOT NULL
                GROUP BY l.IDNum) s) n
    INSERT INTO #ShareBills (IDNum, Hosp, Fee, RemHosp, RemFee)
    SELECT DISTINCT a.IDNum, 0, 0, 0, 0
    FROM #ShareAdmissions a
    WHERE a.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM #ShareBills b WHERE b.IDNum = a.IDNum)

    -- A bill never partitioned.
    INSERT INTO #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee)
    SELECT v.IDNum, 0, 1, IsNull(NullIf(LTrim(RTrim(v.AccountNum)), ''), v.HospNum), b.Hosp, b.Fee
    FROM tbVelkMaster v
    JOIN #ShareBills b ON b.IDNum = v.IDNum
    WHERE v.IDNum IN (SELECT IDNum FROM #ShareBills)
      AND NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum = v.IDNum)

    -- The partitioned ones, when there are any (most readers' bills are not: the slots' work
    -- is not done for nothing).
    IF EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills))
    BEGIN
        -- What each account's name credited on either side of each bill.
        CREATE TABLE #ShareCredited (IDNum varchar(10), AccountNum varchar(20), Hosp money, Fee money,
            PRIMARY KEY (IDNum, AccountNum))
        INSERT INTO #ShareCredited (IDNum, AccountNum, Hosp, Fee)
        SELECT IDNum, AccountNum, -Sum(HospitalAmount), -Sum(FeeAmount)
        FROM #ShareLines
        WHERE IsCredit = 1 AND IsNull(AccountNum, '') <> ''
        GROUP BY IDNum, AccountNum

        -- Each slot's account with its share, less what its name credited.
        INSERT INTO #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee, Whole)
        SELECT s.IDNum, s.Slot, 0, s.AccountNum,
            IsNull(s.HospBill, 0) - IsNull(c.Hosp, 0),
            IsNull(s.ProfFee, 0) - IsNull(c.Fee, 0),
            CASE WHEN s.HospBill IS NULL AND s.ProfFee IS NULL
                 THEN IsNull(s.Amount, 0) - IsNull(c.Hosp, 0) - IsNull(c.Fee, 0) END
        FROM (
            SELECT m.IDNum, 1 AS Slot, m.Account1 AS AccountNum, m.Account1Amount AS Amount, m.HospBill1 AS HospBill, m.ProfFee1 AS ProfFee
                FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)
            UNION ALL SELECT m.IDNum, 2, m.Account2, m.Account2Amount, m.HospBill2, m.ProfFee2
                FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)
            UNION ALL SELECT m.IDNum, 3, m.Account3, m.Account3Amount, m.HospBill3, m.ProfFee3
                FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)
            UNION ALL SELECT m.IDNum, 4, m.Account4, m.Account4Amount, m.HospBill4, m.ProfFee4
                FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)
            UNION ALL SELECT m.IDNum, 5, m.Account5, m.Account5Amount, m.HospBill5, m.ProfFee5
                FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)
        ) s
        LEFT JOIN #ShareCredited c ON c.IDNum = s.IDNum AND c.AccountNum = s.AccountNum
        WHERE IsNull(s.AccountNum, '') <> ''

        -- The slots are served in their order, only as far as the last one a partition uses. A
        -- share stored whole is owed on the hospital bill first, the rest on the fees; each part
        -- never below zero nor above what the slots before left of the bill's.
        SET @Slot = 1
        SELECT @LastSlot = Max(Slot) FROM #AdmissionShares WHERE Slot > 0
        WHILE @Slot <= @LastSlot
        BEGIN
            -- Both parts at once. A share stored whole takes the hospital bill first: only
            -- what is beyond what is left of the bill falls on the fees.
            UPDATE s SET
                HospBill = CASE WHEN IsNull(s.Whole, s.HospBill) < 0 THEN 0
                                WHEN IsNull(s.Whole, s.HospBill) > b.RemHosp THEN b.RemHosp ELSE IsNull(s.Whole, s.HospBill) END,
                ProfFee = CASE WHEN s.Whole IS NULL THEN
                                   CASE WHEN s.ProfFee < 0 THEN 0 WHEN s.ProfFee > b.RemFee THEN b.RemFee ELSE s.ProfFee END
                               WHEN s.Whole > b.RemHosp THEN
                                   CASE WHEN s.Whole - b.RemHosp > b.RemFee THEN b.RemFee ELSE s.Whole - b.RemHosp END
                               ELSE 0 END
            FROM #AdmissionShares s JOIN #ShareBills b ON b.IDNum = s.IDNum
            WHERE s.Slot = @Slot
            UPDATE b SET RemHosp = b.RemHosp - s.HospBill, RemFee = b.RemFee - s.ProfFee
            FROM #ShareBills b JOIN #AdmissionShares s ON s.IDNum = b.IDNum
            WHERE s.Slot = @Slot
            SET @Slot = @Slot + 1
        END

        -- The primary account owes what the slots left: the slots took what they took of the
        -- open part (a bill in credit on a side leaves them nothing of it), so that what is left
        -- of the open part is the bill's own figure less the slots' shares.
        INSERT INTO #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee)
        SELECT m.IDNum, 0, 1, m.PrimaryAccount,
            CASE WHEN b.Hosp > 0 THEN b.RemHosp ELSE b.Hosp END,
            CASE WHEN b.Fee > 0 THEN b.RemFee ELSE b.Fee END
        FROM tbVelkMultipleCompanyMaster m
        JOIN #ShareBills b ON b.IDNum = m.IDNum
        WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)

        DROP TABLE #ShareCredited
    END
    DROP TABLE #ShareBills
END
