-- The revenue centres.
CREATE PROCEDURE sp_billing_load_tbcorevenuecode
AS
BEGIN
    SET NOCOUNT ON
    SELECT RevenueID, ItemName FROM Build_File..tbCoRevenueCode ORDER BY ItemName
END
