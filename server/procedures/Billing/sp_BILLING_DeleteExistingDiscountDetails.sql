-- Drops the discount details of an admission's or visit's revenue line, which a new
-- posting to that line makes out of date; the discount is computed again afterwards.
CREATE PROCEDURE sp_BILLING_DeleteExistingDiscountDetails
    @IDNum varchar(10),
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillDiscountDetails WHERE IDNum = @IDNum AND RevenueID = @RevenueID
END
