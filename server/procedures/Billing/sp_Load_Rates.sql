-- The items of a revenue centre with their rates by rate class; every table type reads the
-- same rate file here.
CREATE PROCEDURE sp_Load_Rates
    @TableType int,
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT ItemID, Description, RateA, RateB, RateC FROM Build_File..tbCoOtherRevenue WHERE RevenueID = @RevenueID ORDER BY Description
END
