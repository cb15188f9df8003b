-- In-patients still admitted whose bill is closed.
CREATE PROCEDURE sp_Billing_Admissions_With_Closed_Bills
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, BillingDate FROM Patient_Data..tbPatient WHERE BillingDate IS NOT NULL AND DcrDate IS NULL ORDER BY IDNum
END
