-- A person's admissions and out-patient visits.
CREATE PROCEDURE sp_billing_show_list_of_confinements
    @HospNum varchar(8)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, AccountNum, AdmDate, DcrDate FROM Patient_Data..tbPatient WHERE HospNum = @HospNum
    UNION ALL
    SELECT IDNum, AccountNum, AdmDate, DcrDate FROM Patient_Data..tbOutPatient WHERE HospNum = @HospNum
    ORDER BY AdmDate
END
