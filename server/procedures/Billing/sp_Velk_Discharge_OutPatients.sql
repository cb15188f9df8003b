-- Discharges the out-patient visits of a day that are still open.
CREATE PROCEDURE sp_Velk_Discharge_OutPatients
    @AdmDate datetime
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbOutPatient SET DcrDate = AdmDate
    WHERE DcrDate IS NULL AND AdmDate >= @AdmDate AND AdmDate < DATEADD(day, 1, @AdmDate)
END
