-- The bill of an admission or visit as the discount computation lists it: a heading, one
-- line per revenue code of the hospital charges with its PHIC share (the medicare credits
-- whose ItemID names the revenue), a heading, and one line per doctor's professional fee
-- (a fee charged without its doctor is named "PROFESSIONAL FEE", so that its discount is
-- saved with the others and taken back with them).
-- Lines to discount carry ReportItem 'Y'. SeniorDiscount is the senior-citizen discount of a
-- line (20 per cent of the charges after PHIC), GSISDiscount the GSIS discount (the 'GD'
-- type's rate of the revenue on the charges). @HospNum is not needed to find the lines.
-- A refund (money given back to its payer) or a deposit moved to the fees is an account's
-- money, not a charge (kinds 3 and 4 of tbVelkLineKind): it is never listed to discount.
CREATE PROCEDURE spBilling_SearchItemsForDiscount
    @IDNum varchar(10),
    @HospNum varchar(8),
    @DiscountCode varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    SELECT x.RevenueID, '0' AS IsSpecial, x.ItemID, x.ReportItem, x.Description, x.Charges, x.PHIC, x.ReportOrder,
        '' AS LocationID,
        CASE WHEN x.ReportItem = 'Y' THEN Round((x.Charges - x.PHIC) * 0.20, 2) ELSE 0 END AS SeniorDiscount,
        CASE WHEN x.ReportItem = 'Y' THEN Round(x.Charges * IsNull(g.Rate, 0) / 100, 2) ELSE 0 END AS GSISDiscount,
        x.Charges AS WardRate
    FROM (
        SELECT '' AS RevenueID, '' AS ItemID, 'N' AS ReportItem, 'HOSPITAL CHARGES' AS Description,
            Cast(0 AS money) AS Charges, Cast(0 AS money) AS PHIC, 1 AS ReportOrder, '' AS SortKey
        WHERE EXISTS (SELECT 1 FROM tbBillDailyBill WHERE IDNum = @IDNum AND IsNull(DrCr, 'D') = 'D' AND RevenueID <> 'MD' AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1))
            OR EXISTS (SELECT 1 FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND IsNull(DrCr, 'D') = 'D' AND RevenueID <> 'MD' AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1))
        UNION ALL
        SELECT c.RevenueID, '', 'Y', IsNull(r.ItemName, c.RevenueID), c.Charges, IsNull(p.PHIC, 0), 2, c.RevenueID
        FROM (SELECT l.RevenueID, Sum(IsNull(l.Amount, 0)) AS Charges
              FROM (SELECT RevenueID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND IsNull(DrCr, 'D') = 'D' AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1)
                    UNION ALL
                    SELECT RevenueID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND IsNull(DrCr, 'D') = 'D' AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1)) l
              WHERE l.RevenueID <> 'MD'
              GROUP BY l.RevenueID) c
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = c.RevenueID
        LEFT JOIN (SELECT m.ItemID, Sum(IsNull(m.Amount, 0)) AS PHIC
                   FROM (SELECT ItemID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MC' AND DrCr = 'C'
                         UNION ALL
                         SELECT ItemID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MC' AND DrCr = 'C') m
                   GROUP BY m.ItemID) p ON p.ItemID = c.RevenueID
        UNION ALL
        SELECT '', '', 'N', 'PROFESSIONAL FEES', 0, 0, 3, ''
        WHERE EXISTS (SELECT 1 FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MD' AND IsNull(DrCr, 'D') IN ('D', 'P'))
            OR EXISTS (SELECT 1 FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MD' AND IsNull(DrCr, 'D') IN ('D', 'P'))
        UNION ALL
        SELECT 'MD', f.ItemID, 'Y', IsNull('DR. ' + d.FirstName + ' ' + d.LastName, IsNull(NullIf(f.ItemID, ''), 'PROFESSIONAL FEE')), f.Charges, 0, 4, f.ItemID
        FROM (SELECT IsNull(l.ItemID, '') AS ItemID, Sum(IsNull(l.Amount, 0)) AS Charges
              FROM (SELECT ItemID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = 'MD' AND IsNull(DrCr, 'D') IN ('D', 'P')
                    UNION ALL
                    SELECT ItemID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = 'MD' AND IsNull(DrCr, 'D') IN ('D', 'P')) l
              GROUP BY IsNull(l.ItemID, '')) f
        LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    ) x
    LEFT JOIN Build_File..tbCoDiscountRates g ON g.DiscountType = 'GD' AND g.RevenueID = x.RevenueID
    ORDER BY x.ReportOrder, x.SortKey
END
