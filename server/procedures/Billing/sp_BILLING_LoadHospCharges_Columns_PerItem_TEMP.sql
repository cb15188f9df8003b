-- The hospital charges of an admission or visit item by item for the per-item breakdown:
-- one line per revenue and item with its department, the item's name, its amount (charges
-- less credits), the discount and PHIC given on it, and the share that the given paying
-- account already holds of it (hmo). Professional fees, payments and credits without a
-- charge are left out: a refund or a deposit applied is an account's money, never a
-- charge, whatever its revenue code (the ledger lines' kind).
CREATE PROCEDURE sp_BILLING_LoadHospCharges_Columns_PerItem_TEMP
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.RevenueID, IsNull(r.ItemName, l.RevenueID) AS Description, l.ItemID,
           CASE WHEN l.ItemID = '' OR IsNull(r.WithItems, 'Y') = 'N' THEN IsNull(r.ItemName, l.RevenueID) ELSE l.ItemID END AS ItemDesc,
           l.Amount,
           IsNull((SELECT Sum(d.Discount) FROM tbBillDiscountDetails d
                   WHERE d.IDNum = @IDNum AND d.RevenueID = l.RevenueID AND IsNull(d.ItemID, '') = l.ItemID), 0) AS Discount,
           IsNull((SELECT Sum(d.PHIC) FROM tbBillDiscountDetails d
                   WHERE d.IDNum = @IDNum AND d.RevenueID = l.RevenueID AND IsNull(d.ItemID, '') = l.ItemID), 0) AS PHIC,
           IsNull((SELECT Sum(h.HMO) FROM tbBillHMOChargesDetailed_TEMP h
                   WHERE h.IDNum = @IDNum AND h.Accountnum = @AccountNum AND h.RevenueID = l.RevenueID
                     AND IsNull(h.ItemID, '') = l.ItemID), 0) AS hmo,
           'D' AS DrCr, IsNull(r.LGRP, l.LGRP) AS LGRP
    FROM (SELECT a.RevenueID, IsNull(a.ItemID, '') AS ItemID,
                 Sum(CASE WHEN a.DrCr = 'C' THEN -a.Amount ELSE a.Amount END) AS Amount,
                 Max(IsNull(a.LGRP, '')) AS LGRP,
                 Sum(a.IsCharge) AS Charges
          FROM (SELECT RevenueID, ItemID, DrCr, Amount, LGRP,
                       CASE WHEN HospitalCharge <> 0 AND OfAccount = 0 THEN 1 ELSE 0 END AS IsCharge
                FROM vwVelkInPatientLines WHERE IDNum = @IDNum
                UNION ALL
                SELECT RevenueID, ItemID, DrCr, Amount, LGRP,
                       CASE WHEN HospitalCharge <> 0 AND OfAccount = 0 THEN 1 ELSE 0 END
                FROM vwVelkOutPatientLines WHERE IDNum = @IDNum) a
          GROUP BY a.RevenueID, IsNull(a.ItemID, '')) l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE l.Charges > 0 AND l.RevenueID <> 'MD' AND IsNull(r.LGRP, '') NOT IN ('F', 'P') AND IsNull(r.DrCr, 'D') <> 'P'
    ORDER BY IsNull(r.ItemName, l.RevenueID), l.RevenueID, l.ItemID
END
