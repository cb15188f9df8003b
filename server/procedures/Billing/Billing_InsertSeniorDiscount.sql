-- Prepares the items of an admission or visit for a per-item discount computation under one
-- discount type: the rows of the admission and type in tbBillSeniorDiscountItems are
-- replaced by a heading per revenue code (its PHIC share: the medicare credits whose ItemID
-- names the revenue) and one row per item charged, with its stock location, whether the
-- type lists it as a special item, and its ward-rate price (rate class B times the quantity;
-- the charge itself for an item without a price). Doctors' fees are items of revenue 'MD',
-- one per doctor ("PROFESSIONAL FEE" for a fee charged without its doctor). @HospNum is not
-- needed to find the lines.
-- A refund (money given back to its payer) or a deposit moved to the fees is an account's
-- money, not a charge (kinds 3 and 4 of tbVelkLineKind): it is never listed to discount.
CREATE PROCEDURE Billing_InsertSeniorDiscount
    @IDNum varchar(10),
    @HospNum varchar(8),
    @DiscountCode varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillSeniorDiscountItems WHERE IDNum = @IDNum AND DiscountCode = @DiscountCode
    INSERT INTO tbBillSeniorDiscountItems (IDNum, DiscountCode, RevenueID, ItemID, ReportItem, Description, Charges, PHIC,
        ReportOrder, LocationID, IsSpecial, WardRate)
    SELECT @IDNum, @DiscountCode, l.RevenueID, l.ItemID, 'Y',
        CASE WHEN l.RevenueID = 'MD' THEN IsNull('DR. ' + d.FirstName + ' ' + d.LastName, IsNull(NullIf(l.ItemID, ''), 'PROFESSIONAL FEE'))
             ELSE IsNull(o.Description, l.ItemID) END,
        Sum(l.Amount), 0,
        CASE WHEN l.RevenueID = 'MD' THEN 2 ELSE 1 END,
        IsNull(r.LocationID, ''),
        CASE WHEN EXISTS (SELECT 1 FROM Build_File..tbCoDiscount_PerItem s
                          WHERE s.DiscountCode = @DiscountCode AND s.RevenueID = l.RevenueID AND s.ExamID = l.ItemID) THEN '1' ELSE '0' END,
        Sum(CASE WHEN o.RateB IS NULL THEN l.Amount ELSE o.RateB * l.Quantity END)
    FROM (SELECT RevenueID, IsNull(ItemID, '') AS ItemID, IsNull(Quantity, 1) AS Quantity, IsNull(Amount, 0) AS Amount
          FROM tbBillDailyBill
          WHERE IDNum = @IDNum AND (IsNull(DrCr, 'D') = 'D' OR (DrCr = 'P' AND RevenueID = 'MD')) AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1)
          UNION ALL
          SELECT RevenueID, IsNull(ItemID, ''), IsNull(Quantity, 1), IsNull(Amount, 0)
          FROM tbBillOPDailyOut
          WHERE IDNum = @IDNum AND (IsNull(DrCr, 'D') = 'D' OR (DrCr = 'P' AND RevenueID = 'MD')) AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1)) l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    LEFT JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = l.RevenueID AND o.ItemID = l.ItemID
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID AND l.RevenueID = 'MD'
    GROUP BY l.RevenueID, l.ItemID, d.FirstName, d.LastName, o.Description, r.LocationID
    INSERT INTO tbBillSeniorDiscountItems (IDNum, DiscountCode, RevenueID, ItemID, ReportItem, Description, Charges, PHIC,
        ReportOrder, LocationID, IsSpecial, WardRate)
    SELECT @IDNum, @DiscountCode, i.RevenueID, '', 'N',
        CASE WHEN i.RevenueID = 'MD' THEN 'PROFESSIONAL FEES' ELSE IsNull(r.ItemName, i.RevenueID) END,
        0, IsNull(p.PHIC, 0), Max(i.ReportOrder), '', '0', 0
    FROM tbBillSeniorDiscountItems i
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = i.RevenueID
    LEFT JOIN (SELECT m.ItemID, Sum(IsNull(m.Amount, 0)) AS PHIC
               FROM (SELECT ItemID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MC' AND DrCr = 'C'
                     UNION ALL
                     SELECT ItemID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MC' AND DrCr = 'C') m
               GROUP BY m.ItemID) p ON p.ItemID = i.RevenueID
    WHERE i.IDNum = @IDNum AND i.DiscountCode = @DiscountCode
    GROUP BY i.RevenueID, r.ItemName, p.PHIC
END
