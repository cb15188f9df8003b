-- The preset rates of a discount type, one row per revenue code: the revenue, its rate in
-- per cent, whether the rate applies to the charges after PHIC ("Y"), and the special
-- rate of items marked special. No row: the type has no preset rates. The rates hold for
-- every paying account and admission; @AccountNum, @Reserved and @IDNum narrow nothing.
CREATE PROCEDURE sp_Billing_LoadDiscountRates
    @DiscountType varchar(2),
    @AccountNum varchar(20),
    @Reserved varchar(20),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, IsNull(Rate, 0) AS Rate, IsNull(isNetOfPHIC, 'N') AS isNetOfPHIC, IsNull(SpecialRate, 0) AS SpecialRate
    FROM Build_File..tbCoDiscountRates
    WHERE DiscountType = @DiscountType
    ORDER BY RevenueID
END
