-- The census of a period: every in-patient admitted and every in-patient discharged in it,
-- one row per movement, with the patient and the paying account.
CREATE PROCEDURE sp_VELK_RepCensus
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT 'ADMISSIONS' AS Movement, p.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company, p.AdmDate AS MovementDate, 1 AS Patients
    FROM Patient_Data..tbPatient p
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = p.AccountNum
    WHERE p.AdmDate >= @StartDate AND p.AdmDate < DateAdd(day, 1, @EndDate)
    UNION ALL
    SELECT 'DISCHARGES', p.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        IsNull(c.Company, 'PERSONAL'), p.DcrDate, 1
    FROM Patient_Data..tbPatient p
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = p.AccountNum
    WHERE p.DcrDate >= @StartDate AND p.DcrDate < DateAdd(day, 1, @EndDate)
    ORDER BY 1, 5, 2
END
