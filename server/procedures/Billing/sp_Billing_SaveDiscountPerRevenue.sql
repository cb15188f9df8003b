-- The per-revenue summary of a discount saved per item: one discount details row per
-- revenue of the items saved under the control number, with the revenue's name (the
-- doctors' fees as professional fees), the items' gross amounts and discounts.
CREATE PROCEDURE sp_Billing_SaveDiscountPerRevenue
    @IDNum varchar(10),
    @ControlNum varchar(20),
    @DiscountCode varchar(2),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, PHIC, Discount,
        ControlNum, AccountNum, TransDate)
    SELECT @IDNum, CASE WHEN IsNumeric(@IDNum) = 1 THEN 'I' ELSE 'O' END, @DiscountCode,
        CASE WHEN i.RevenueID = 'MD' THEN 'PROFESSIONAL FEES' ELSE IsNull(r.ItemName, i.RevenueID) END,
        i.RevenueID, Sum(IsNull(i.Amount, 0)), 0, Sum(IsNull(i.Discount, 0)), @ControlNum, @AccountNum, GetDate()
    FROM tbBillDiscountedItems i
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = i.RevenueID
    WHERE i.IDNum = @IDNum AND i.ControlNum = @ControlNum AND i.DiscountCode = @DiscountCode
    GROUP BY i.RevenueID, r.ItemName
END
