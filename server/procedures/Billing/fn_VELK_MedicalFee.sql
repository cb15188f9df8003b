-- The doctors' professional fees of an admission or out-patient visit: its "MD" lines and
-- the lines of revenue codes of the professional-fee group "F", credits subtracted, and the
-- payments, discounts and withholding taxes booked to a doctor's fee ("FP", "FD", "66"
-- naming the doctor) subtracted too.
CREATE FUNCTION fn_VELK_MedicalFee (@IDNum varchar(10))
RETURNS money
AS
BEGIN
    DECLARE @Fee money
    SELECT @Fee = Sum(CASE WHEN l.DrCr = 'C' OR l.Settles = 1 THEN -l.Amount ELSE l.Amount END)
    FROM (SELECT RevenueID, DrCr, Amount,
                 CASE WHEN RevenueID IN ('FP', 'FD', '66') AND IsNull(ItemID, '') <> '' THEN 1 ELSE 0 END AS Settles
          FROM tbBillDailyBill WHERE IDNum = @IDNum
          UNION ALL SELECT RevenueID, DrCr, Amount,
                 CASE WHEN RevenueID IN ('FP', 'FD', '66') AND IsNull(ItemID, '') <> '' THEN 1 ELSE 0 END
          FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE IsNull(l.RevenueID, '') = 'MD' OR IsNull(r.LGRP, '') = 'F' OR l.Settles = 1
    RETURN IsNull(@Fee, 0)
END
