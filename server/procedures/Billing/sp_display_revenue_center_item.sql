-- One item of a revenue centre.
CREATE PROCEDURE sp_display_revenue_center_item
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @TableType int
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, ItemName, @ItemID AS ItemID FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID
END
