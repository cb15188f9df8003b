-- How many in-patients were discharged on a day.
CREATE PROCEDURE sp_Billing_Discharges_For_The_Day_Count
    @BillingDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT COUNT(*) AS RecCount FROM Patient_Data..tbPatient WHERE DcrDate >= @BillingDate AND DcrDate < DATEADD(day, 1, @BillingDate)
END
