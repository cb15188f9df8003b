-- The last charge-slip number issued.
CREATE PROCEDURE sp_Billing_Get_LastChargeSlipNumber
AS
BEGIN
    SET NOCOUNT ON
    SELECT LastChargeSlipNumber FROM tbBillChargeSlip
END
