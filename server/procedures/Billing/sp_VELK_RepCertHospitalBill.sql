-- The hospital bill of an admission or visit as the certification prints it: one line per
-- revenue code, its charges less its credits and payments, professional fees left out
-- (the "MD" lines and those of a revenue code of the professional-fee group "F") and so the
-- payments, discounts and taxes booked to a doctor's fee ("FP", "FD", "66" naming the doctor),
-- so that the lines add up to the component's hospital bill.
CREATE PROCEDURE sp_VELK_RepCertHospitalBill
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(Max(r.ItemName), l.RevenueID) AS Particulars,
        Sum(CASE WHEN l.DrCr = 'C' OR l.DrCr = 'P' THEN -l.Amount ELSE l.Amount END) AS Amount
    FROM (SELECT RevenueID, DrCr, Amount, ItemID FROM tbBillDailyBill WHERE IDNum = @IDNum
          UNION ALL SELECT RevenueID, DrCr, Amount, ItemID FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
    LEFT OUTER JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE IsNull(l.RevenueID, '') <> 'MD' AND IsNull(r.LGRP, '') <> 'F'
      AND NOT (IsNull(l.RevenueID, '') IN ('FP', 'FD', '66') AND IsNull(l.ItemID, '') <> '')
    GROUP BY l.RevenueID
    ORDER BY l.RevenueID
END
