-- The revenue centres in use (status "A").
CREATE PROCEDURE sp_Billing_Load_Active_Revenue_Centers
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, ItemName FROM Build_File..tbCoRevenueCode WHERE Status = 'A' ORDER BY ItemName
END
