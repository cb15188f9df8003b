-- Advances the charge-slip counter by one (from 1 when none was kept).
CREATE PROCEDURE sp_billing_increment_lastchargeslipnumber
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbBillChargeSlip)
        UPDATE tbBillChargeSlip SET LastChargeSlipNumber = IsNull(LastChargeSlipNumber, 0) + 1
    ELSE
        INSERT INTO tbBillChargeSlip (LastChargeSlipNumber) VALUES (1)
END
