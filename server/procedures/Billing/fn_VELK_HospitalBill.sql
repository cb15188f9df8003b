-- The hospital bill of an admission or out-patient visit: its charge lines less its credit
-- and payment lines, professional fees left out (the "MD" lines and those of a revenue code
-- of the professional-fee group "F") and so the payments, discounts and withholding taxes
-- booked to a doctor's fee ("FP", "FD", "66" naming the doctor), which settle the fee.
CREATE FUNCTION fn_VELK_HospitalBill (@IDNum varchar(10))
RETURNS money
AS
BEGIN
    DECLARE @Bill money
    SELECT @Bill = Sum(CASE WHEN l.DrCr = 'C' OR l.DrCr = 'P' THEN -l.Amount ELSE l.Amount END)
    FROM (SELECT RevenueID, DrCr, Amount, ItemID FROM tbBillDailyBill WHERE IDNum = @IDNum
          UNION ALL SELECT RevenueID, DrCr, Amount, ItemID FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE IsNull(l.RevenueID, '') <> 'MD' AND IsNull(r.LGRP, '') <> 'F'
      AND NOT (IsNull(l.RevenueID, '') IN ('FP', 'FD', '66') AND IsNull(l.ItemID, '') <> '')
    RETURN IsNull(@Bill, 0)
END
