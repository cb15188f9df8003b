-- The doctors' professional fees of an admission or visit for the per-item breakdown: one
-- line per doctor with the fee, what was paid or credited on it (the payments, discounts,
-- taxes and other credits booked to the doctor: vwVelkLedgerLines), the discount and PHIC
-- given on it, and the share that the given paying account already holds
-- of it (hmo).
CREATE PROCEDURE sp_BILLING_LoadProfessionalFees_PerItem
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT 'MD' AS RevenueID,
           'DR. ' + LTrim(RTrim(IsNull(d.LastName, l.ItemID))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS Description,
           l.Payment, l.Amount,
           IsNull((SELECT Sum(x.Discount) FROM tbBillDiscountDetails x
                   WHERE x.IDNum = @IDNum AND x.RevenueID = 'MD' AND x.ItemID = l.ItemID), 0) AS Discount,
           IsNull((SELECT Sum(x.PHIC) FROM tbBillDiscountDetails x
                   WHERE x.IDNum = @IDNum AND x.RevenueID = 'MD' AND x.ItemID = l.ItemID), 0) AS PHIC,
           IsNull((SELECT Sum(h.HMO) FROM tbBillHMOChargesDetailed_TEMP h
                   WHERE h.IDNum = @IDNum AND h.Accountnum = @AccountNum AND h.RevenueID = 'MD' AND h.ItemID = l.ItemID), 0) AS hmo,
           l.ItemID, 'P' AS DrCr, 'F' AS LGRP
    -- The admission's own lines are grouped by doctor, not the whole ledger's; only doctors
    -- with a fee line, in the order they were first charged.
    FROM (SELECT f.DoctorID AS ItemID, Min(CASE WHEN f.LineKind = 'FEE' THEN f.LineID END) AS FirstLine,
                 Sum(f.FeeCharge) AS Amount, Sum(f.FeePayment + f.FeeCredit) AS Payment
          FROM vwVelkLedgerLines f
          WHERE f.IDNum = @IDNum AND IsNull(f.DoctorID, '') <> ''
          GROUP BY f.DoctorID
          HAVING Sum(CASE WHEN f.LineKind = 'FEE' THEN 1 ELSE 0 END) > 0) l
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID
    ORDER BY l.FirstLine
END
