-- Removes the stored line splits of an admission before the breakdown writes them anew.
CREATE PROCEDURE sp_BILLING_ClearPxHMO
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbBillHMOCharges WHERE IDNum = @IDNum
END
