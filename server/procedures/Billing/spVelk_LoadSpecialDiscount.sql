-- The special items of an admission's or visit's bill under a discount type: the items the
-- type gives a per-item rate, each with its department (revenue code), description, the
-- amount charged and the discount at the item's rate. The first column, the item, is for
-- the caller to keep hidden.
-- A refund (money given back to its payer) or a deposit moved to the fees is an account's
-- money, not a charge (kinds 3 and 4 of tbVelkLineKind): it is never listed to discount.
CREATE PROCEDURE spVelk_LoadSpecialDiscount
    @IDNum varchar(10),
    @DiscountType varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.ItemID, l.RevenueID AS DepartmentID, IsNull(o.Description, l.ItemID) AS Description,
        Sum(l.Amount) AS Amount, Round(Sum(l.Amount) * s.Rate / 100, 2) AS Discount
    FROM (SELECT RevenueID, IsNull(ItemID, '') AS ItemID, IsNull(Amount, 0) AS Amount
          FROM tbBillDailyBill WHERE IDNum = @IDNum AND IsNull(DrCr, 'D') = 'D' AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1)
          UNION ALL
          SELECT RevenueID, IsNull(ItemID, ''), IsNull(Amount, 0)
          FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND IsNull(DrCr, 'D') = 'D' AND IsNull(RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1)) l
    JOIN Build_File..tbCoDiscount_PerItem s ON s.DiscountCode = @DiscountType AND s.RevenueID = l.RevenueID AND s.ExamID = l.ItemID
    LEFT JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = l.RevenueID AND o.ItemID = l.ItemID
    GROUP BY l.ItemID, l.RevenueID, o.Description, s.Rate
    ORDER BY l.RevenueID, l.ItemID
END
