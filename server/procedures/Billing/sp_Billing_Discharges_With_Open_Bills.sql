-- In-patients discharged whose bill is still open.
CREATE PROCEDURE sp_Billing_Discharges_With_Open_Bills
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, DcrDate FROM Patient_Data..tbPatient WHERE DcrDate IS NOT NULL AND BillingDate IS NULL ORDER BY IDNum
END
