-- The discount of a type last posted on an admission or visit and not reversed: its
-- reference (the control number) and amount, from the discount charge lines whose revenue
-- is the type's code. A reversal line carries the reference of the line it reverses, so a
-- reversed discount sums to nothing and is not answered. No row when none stands.
CREATE PROCEDURE sp_Billing_SearchComputedDiscount
    @IDNum varchar(10),
    @DiscountCode varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 l.RefNum, Sum(l.Amount) AS Amount
    FROM (SELECT RefNum, IsNull(Amount, 0) AS Amount, LineID FROM tbBillDailyBill WHERE IDNum = @IDNum AND RevenueID = @DiscountCode
          UNION ALL
          SELECT RefNum, IsNull(Amount, 0), LineID FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND RevenueID = @DiscountCode) l
    GROUP BY l.RefNum
    HAVING Sum(l.Amount) <> 0
    ORDER BY Max(l.LineID) DESC
END
