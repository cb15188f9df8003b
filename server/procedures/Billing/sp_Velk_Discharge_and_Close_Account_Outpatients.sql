-- Discharges the out-patient visits of a day and closes their bills.
CREATE PROCEDURE sp_Velk_Discharge_and_Close_Account_Outpatients
    @AdmDate datetime
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbOutPatient SET DcrDate = AdmDate, BillingDate = AdmDate
    WHERE DcrDate IS NULL AND AdmDate >= @AdmDate AND AdmDate < DATEADD(day, 1, @AdmDate)
END
