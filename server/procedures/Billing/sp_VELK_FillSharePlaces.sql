-- Fills the caller's #SharePlaces (IDNum, Slot, AccountNum, HospBill, ProfFee, Whole, HospPart,
-- FeePart) with every place of the stored partition of each bill of the caller's #ShareBills
-- (IDNum, ShareHosp, ShareFee, ChargeHosp, ChargeFee: what the places share on either side, none
-- below zero, and the bill's charges) and the part of the charges the share rule gives each:
-- the place's account (the primary's, Slot 0, the partition's or else the bill's own paying
-- account), the shares as stored (Whole: a share stored without its parts), and HospPart and
-- FeePart. Whatever form a row was stored in (parts per side, whole amounts, or after a
-- charge-slip move) it is read here, once, for the share rule and every window that shows a
-- stored partition.
--   The caller's #ShareDeductions (IDNum, AccountNum, Hosp, Fee) holds each bill's credits that
-- are no one's money (deductions, discounts, returns, adjustments), by the account each names,
-- with what they took off either side. The further places share what is left to pay on a
-- side: its charges less those of these credits that the primary account carries (the ones
-- naming no further place's account). Given more, a further account would owe what a
-- deduction took off the bill, and the primary would keep as its credit money it never paid.
CREATE PROCEDURE sp_VELK_FillSharePlaces
AS
BEGIN
    SET NOCOUNT ON
    UPDATE b SET
        ShareHosp = CASE WHEN d.Hosp <= 0 THEN b.ShareHosp WHEN b.ShareHosp > d.Hosp THEN b.ShareHosp - d.Hosp ELSE 0 END,
        ShareFee = CASE WHEN d.Fee <= 0 THEN b.ShareFee WHEN b.ShareFee > d.Fee THEN b.ShareFee - d.Fee ELSE 0 END
    FROM #ShareBills b
    JOIN (SELECT c.IDNum, IsNull(Sum(c.Hosp), 0) AS Hosp, IsNull(Sum(c.Fee), 0) AS Fee
          FROM #ShareDeductions c
          JOIN tbVelkMultipleCompanyMaster m ON m.IDNum = c.IDNum
          LEFT JOIN tbVelkMaster v ON v.IDNum = m.IDNum
          WHERE LTrim(RTrim(IsNull(c.AccountNum, ''))) = ''
             OR LTrim(RTrim(IsNull(c.AccountNum, ''))) = IsNull(NullIf(LTrim(RTrim(m.PrimaryAccount)), ''), IsNull(v.PayingAccount, ''))
             OR LTrim(RTrim(IsNull(c.AccountNum, ''))) NOT IN (LTrim(RTrim(IsNull(m.Account1, ''))), LTrim(RTrim(IsNull(m.Account2, ''))),
                    LTrim(RTrim(IsNull(m.Account3, ''))), LTrim(RTrim(IsNull(m.Account4, ''))), LTrim(RTrim(IsNull(m.Account5, ''))))
          GROUP BY c.IDNum) d ON d.IDNum = b.IDNum

    -- Every place of each partition with its account, the shares it stores and its parts of
    -- the charges; the primary's (0) takes the rest, so stores none. A place without an
    -- account is none.
    --   The places are served in their order, each within what the places before it left:
    -- what the places up to one want, capped by the charges, less what those before it
    -- want, capped alike, is its part, on either side. A share stored whole (Whole) wants
    -- the hospital bill first, and of the fees only what the hospital bill left of it had no
    -- room for.
    INSERT INTO #SharePlaces (IDNum, Slot, AccountNum, HospBill, ProfFee, Whole, HospPart, FeePart)
    SELECT f.IDNum, f.Slot, f.AccountNum, f.HospBill, f.ProfFee, f.Whole, f.HospPart,
        CASE WHEN f.FeeUpTo < f.CF THEN f.FeeUpTo ELSE f.CF END
            - CASE WHEN f.FeeUpTo - f.WantFee < f.CF THEN f.FeeUpTo - f.WantFee ELSE f.CF END
    FROM (SELECT h.IDNum, h.Slot, h.AccountNum, h.HospBill, h.ProfFee, h.Whole, h.HospPart, h.CF, h.WantFee,
              Sum(h.WantFee) OVER (PARTITION BY h.IDNum ORDER BY h.Slot) AS FeeUpTo
          FROM (SELECT u.IDNum, u.Slot, u.AccountNum, u.HospBill, u.ProfFee, u.Whole, u.CF,
                    CASE WHEN u.HospUpTo < u.CH THEN u.HospUpTo ELSE u.CH END
                        - CASE WHEN u.HospUpTo - u.WantHosp < u.CH THEN u.HospUpTo - u.WantHosp ELSE u.CH END AS HospPart,
                    CASE WHEN u.Slot = 0 THEN 0
                         WHEN u.Whole IS NULL THEN CASE WHEN u.ProfFee > 0 THEN u.ProfFee ELSE 0 END
                         WHEN u.Whole > 0 THEN u.Whole
                             - (CASE WHEN u.HospUpTo < u.CH THEN u.HospUpTo ELSE u.CH END
                                - CASE WHEN u.HospUpTo - u.WantHosp < u.CH THEN u.HospUpTo - u.WantHosp ELSE u.CH END)
                         ELSE 0 END AS WantFee
                FROM (SELECT w.IDNum, w.Slot, w.AccountNum, w.HospBill, w.ProfFee, w.Whole, w.CH, w.CF, w.WantHosp,
                          Sum(w.WantHosp) OVER (PARTITION BY w.IDNum ORDER BY w.Slot) AS HospUpTo
                      FROM (SELECT s.IDNum, s.Slot, LTrim(RTrim(s.AccountNum)) AS AccountNum, s.HospBill, s.ProfFee,
                                CASE WHEN s.HospBill IS NULL AND s.ProfFee IS NULL THEN IsNull(s.Amount, 0) END AS Whole,
                                CASE WHEN s.Slot = 0 THEN 0
                                     WHEN s.HospBill IS NULL AND s.ProfFee IS NULL THEN
                                         CASE WHEN IsNull(s.Amount, 0) > 0 THEN IsNull(s.Amount, 0) ELSE 0 END
                                     WHEN s.HospBill > 0 THEN s.HospBill ELSE 0 END AS WantHosp,
                                b.ShareHosp AS CH, b.ShareFee AS CF
                            FROM (
                                SELECT m.IDNum, 0 AS Slot, IsNull(NullIf(LTrim(RTrim(m.PrimaryAccount)), ''),
                                           v.PayingAccount) AS AccountNum,
                                       NULL AS Amount, NULL AS HospBill, NULL AS ProfFee
                                    FROM tbVelkMultipleCompanyMaster m LEFT JOIN tbVelkMaster v ON v.IDNum = m.IDNum
                                    WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills)
                                UNION ALL SELECT m.IDNum, 1, m.Account1, m.Account1Amount, m.HospBill1, m.ProfFee1
                                    FROM tbVelkMultipleCompanyMaster m
                                    WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills) AND IsNull(LTrim(RTrim(m.Account1)), '') <> ''
                                UNION ALL SELECT m.IDNum, 2, m.Account2, m.Account2Amount, m.HospBill2, m.ProfFee2
                                    FROM tbVelkMultipleCompanyMaster m
                                    WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills) AND IsNull(LTrim(RTrim(m.Account2)), '') <> ''
                                UNION ALL SELECT m.IDNum, 3, m.Account3, m.Account3Amount, m.HospBill3, m.ProfFee3
                                    FROM tbVelkMultipleCompanyMaster m
                                    WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills) AND IsNull(LTrim(RTrim(m.Account3)), '') <> ''
                                UNION ALL SELECT m.IDNum, 4, m.Account4, m.Account4Amount, m.HospBill4, m.ProfFee4
                                    FROM tbVelkMultipleCompanyMaster m
                                    WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills) AND IsNull(LTrim(RTrim(m.Account4)), '') <> ''
                                UNION ALL SELECT m.IDNum, 5, m.Account5, m.Account5Amount, m.HospBill5, m.ProfFee5
                                    FROM tbVelkMultipleCompanyMaster m
                                    WHERE m.IDNum IN (SELECT IDNum FROM #ShareBills) AND IsNull(LTrim(RTrim(m.Account5)), '') <> ''
                            ) s
                            JOIN #ShareBills b ON b.IDNum = s.IDNum
                            WHERE IsNull(LTrim(RTrim(s.AccountNum)), '') <> '') w) u) h) f

    -- The primary's: the charges the further places did not take.
    UPDATE p SET HospPart = b.ChargeHosp - IsNull(t.HospParts, 0), FeePart = b.ChargeFee - IsNull(t.FeeParts, 0)
    FROM #SharePlaces p
    JOIN #ShareBills b ON b.IDNum = p.IDNum
    LEFT JOIN (SELECT IDNum, Sum(HospPart) AS HospParts, Sum(FeePart) AS FeeParts FROM #SharePlaces WHERE Slot > 0 GROUP BY IDNum) t
        ON t.IDNum = p.IDNum
    WHERE p.Slot = 0
END
