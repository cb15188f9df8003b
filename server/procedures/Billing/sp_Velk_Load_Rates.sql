-- The items of a revenue centre with their rates by rate class.
CREATE PROCEDURE sp_Velk_Load_Rates
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT ItemID, Description, RateA, RateB, RateC FROM Build_File..tbCoOtherRevenue WHERE RevenueID = @RevenueID ORDER BY Description
END
