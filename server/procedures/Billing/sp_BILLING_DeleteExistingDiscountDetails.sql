-- Drops discount details of an admission or visit that are out of date. The charge entry
-- names a revenue line, which a new posting changes; the discount save names its discount
-- type, whose details (and per-item rows) it is about to write again. The codes of the two
-- families differ, so the one argument serves both.
CREATE PROCEDURE sp_BILLING_DeleteExistingDiscountDetails
    @IDNum varchar(10),
    @Code varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillDiscountDetails WHERE IDNum = @IDNum AND (RevenueID = @Code OR DiscountCode = @Code)
    DELETE FROM tbBillDiscountedItems WHERE IDNum = @IDNum AND DiscountCode = @Code
END
