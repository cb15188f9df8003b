-- The supplies items (revenue 'CS') of an admission or visit prepared by Billing_InsertSeniorDiscount for a per-item
-- discount computation, in bill order: each revenue's heading before its items, doctors'
-- fees last. SeniorDiscount is the senior-citizen discount of an item (20 per cent of the
-- charges after PHIC), GSISDiscount the GSIS discount (the 'GD' type's rate of the revenue).
CREATE PROCEDURE spBilling_SearchItemsForDiscount_PerItem_CS
    @IDNum varchar(10),
    @HospNum varchar(8),
    @DiscountCode varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    SELECT i.RevenueID, i.IsSpecial, i.ItemID, i.ReportItem, i.Description, i.Charges, i.PHIC, i.ReportOrder, i.LocationID,
        CASE WHEN i.ReportItem = 'Y' THEN Round((i.Charges - i.PHIC) * 0.20, 2) ELSE 0 END AS SeniorDiscount,
        CASE WHEN i.ReportItem = 'Y' THEN Round(i.Charges * IsNull(g.Rate, 0) / 100, 2) ELSE 0 END AS GSISDiscount,
        i.WardRate
    FROM tbBillSeniorDiscountItems i
    LEFT JOIN Build_File..tbCoDiscountRates g ON g.DiscountType = 'GD' AND g.RevenueID = i.RevenueID
    WHERE i.IDNum = @IDNum AND i.DiscountCode = @DiscountCode AND i.RevenueID = 'CS'
    ORDER BY i.ReportOrder, i.RevenueID, i.ReportItem, i.Description
END
