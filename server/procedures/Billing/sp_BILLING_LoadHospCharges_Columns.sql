-- The hospital charges of an admission or visit for the partition windows, by medicare
-- category ("1" to "4"; other categories last): first the category's PHIC benefit
-- (TransType "1"), then one line per revenue and item (TransType "0") with its amount
-- (charges less credits), what it charged (Charged: its charges alone, the whole that the
-- paying accounts' shares divide; a return or credit on it is an account's money), the
-- discount and PHIC given on it, and the shares stored for the primary (hmo) and secondary
-- (hmo2) accounts. Professional fees, payments and credits without a charge are left out: a
-- refund or a deposit applied is an account's money, never a charge (the ledger lines' kind).
CREATE PROCEDURE sp_BILLING_LoadHospCharges_Columns
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT x.MedicareType, x.TransType, x.PHIC, x.RevenueID, x.Description, x.Amount, x.Charged, x.Discount,
           x.hmo, x.hmo2, x.ItemID, x.DrCr, x.LGRP
    FROM (
        SELECT IsNull(r.MedicareType, '') AS MedicareType, '0' AS TransType,
               IsNull((SELECT Sum(d.PHIC) FROM tbBillDiscountDetails d
                       WHERE d.IDNum = @IDNum AND d.RevenueID = l.RevenueID AND IsNull(d.ItemID, '') = l.ItemID), 0) AS PHIC,
               l.RevenueID,
               CASE WHEN l.ItemID = '' OR IsNull(r.WithItems, 'Y') = 'N' THEN IsNull(r.ItemName, l.RevenueID) ELSE l.ItemID END AS Description,
               l.Amount, l.Charged,
               IsNull((SELECT Sum(d.Discount) FROM tbBillDiscountDetails d
                       WHERE d.IDNum = @IDNum AND d.RevenueID = l.RevenueID AND IsNull(d.ItemID, '') = l.ItemID), 0) AS Discount,
               IsNull((SELECT Sum(h.HMO) FROM tbBillHMOCharges h
                       WHERE h.IDNum = @IDNum AND h.RevenueID = l.RevenueID AND IsNull(h.ItemID, '') = l.ItemID), 0) AS hmo,
               IsNull((SELECT Sum(h.HMO2) FROM tbBillHMOCharges h
                       WHERE h.IDNum = @IDNum AND h.RevenueID = l.RevenueID AND IsNull(h.ItemID, '') = l.ItemID), 0) AS hmo2,
               l.ItemID, 'D' AS DrCr, IsNull(r.LGRP, l.LGRP) AS LGRP
        FROM (SELECT a.RevenueID, IsNull(a.ItemID, '') AS ItemID,
                     Sum(CASE WHEN a.DrCr = 'C' THEN -a.Amount ELSE a.Amount END) AS Amount,
                     Sum(CASE WHEN a.IsCharge = 1 THEN a.Amount ELSE 0 END) AS Charged,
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
        UNION ALL
        SELECT m.MedicareType, '1', m.PHIC, '', 'PHIC', 0, 0, 0, 0, 0, '', '', ''
        FROM tbBillMedicareShare m WHERE m.IDNum = @IDNum
    ) x
    ORDER BY CASE WHEN x.MedicareType IN ('1', '2', '3', '4') THEN x.MedicareType ELSE '9' END, x.MedicareType,
             x.TransType DESC, x.RevenueID, x.ItemID
END
