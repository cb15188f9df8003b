-- The name of the discount given on an admission (the first saved), as its type names it;
-- no row without a discount.
CREATE PROCEDURE sp_Billing_GetDiscountName
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 IsNull(t.DiscountName, d.Description) AS Description
    FROM tbBillDiscountDetails d
    LEFT OUTER JOIN Build_File..tbCoDiscountType t ON t.DiscountCode = d.DiscountCode
    WHERE d.IDNum = @IDNum
    ORDER BY d.DetailID
END
