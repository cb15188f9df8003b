-- One item of a discount saved per item, with its stock location and whether it carried a
-- special rate ("True" or "False").
CREATE PROCEDURE sp_Billing_SaveDiscountedItems
    @IDNum varchar(10),
    @DiscountCode varchar(2),
    @ItemID varchar(20),
    @Amount varchar(30),
    @Discount varchar(30),
    @LocationID varchar(10),
    @RevenueID varchar(5),
    @ControlNum varchar(20),
    @IsSpecial varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillDiscountedItems (IDNum, DiscountCode, ItemID, Amount, Discount, LocationID, RevenueID, ControlNum, IsSpecial, TransDate)
    VALUES (@IDNum, @DiscountCode, @ItemID, CASE WHEN IsNumeric(@Amount) = 1 THEN Convert(money, @Amount) ELSE 0 END,
        CASE WHEN IsNumeric(@Discount) = 1 THEN Convert(money, @Discount) ELSE 0 END, NullIf(@LocationID, ''), @RevenueID,
        @ControlNum, @IsSpecial, GetDate())
END
