-- The out-patient visits of a day.
CREATE PROCEDURE sp_Velk_Load_Outpatients_Specific_Date
    @AdmDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, AccountNum, AdmDate, DcrDate FROM Patient_Data..tbOutPatient
    WHERE AdmDate >= @AdmDate AND AdmDate < DATEADD(day, 1, @AdmDate) ORDER BY IDNum
END
