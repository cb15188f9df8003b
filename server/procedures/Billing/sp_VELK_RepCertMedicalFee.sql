-- The doctors' fees of an admission or visit as the certification prints them: one line
-- per doctor of the "MD" lines (the doctor's code is the line's item) and one per revenue
-- code of the professional-fee group "F", credits subtracted, and the payments, discounts
-- and taxes booked to a doctor's fee ("FP", "FD", "66" naming the doctor) subtracted on that
-- doctor's line, so that the lines add up to the component's medical fee.
CREATE PROCEDURE sp_VELK_RepCertMedicalFee
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT x.Doctor, Sum(x.Amount) AS Amount
    FROM (SELECT CASE WHEN l.RevenueID = 'MD' OR l.Settles = 1
                      THEN IsNull(LTrim(RTrim(d.LastName)) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))), l.ItemID)
                      ELSE IsNull(r.ItemName, l.RevenueID) END AS Doctor,
                 CASE WHEN l.DrCr = 'C' OR l.Settles = 1 THEN -l.Amount ELSE l.Amount END AS Amount
          FROM (SELECT RevenueID, ItemID, DrCr, Amount,
                       CASE WHEN RevenueID IN ('FP', 'FD', '66') AND IsNull(ItemID, '') <> '' THEN 1 ELSE 0 END AS Settles
                FROM tbBillDailyBill WHERE IDNum = @IDNum
                UNION ALL SELECT RevenueID, ItemID, DrCr, Amount,
                       CASE WHEN RevenueID IN ('FP', 'FD', '66') AND IsNull(ItemID, '') <> '' THEN 1 ELSE 0 END
                FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
          LEFT OUTER JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
          LEFT OUTER JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID AND (l.RevenueID = 'MD' OR l.Settles = 1)
          WHERE IsNull(l.RevenueID, '') = 'MD' OR IsNull(r.LGRP, '') = 'F' OR l.Settles = 1) x
    GROUP BY x.Doctor
    ORDER BY x.Doctor
END
