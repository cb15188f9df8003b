-- The account status of every in-patient still admitted.
CREATE PROCEDURE sp_Billing_Show_Inpatient_Account_Status
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, AccountNum, AdmDate, BillingDate FROM Patient_Data..tbPatient WHERE DcrDate IS NULL ORDER BY IDNum
END
