-- A patient's whole master record by hospital number, the birth date as "mm/dd/yyyy";
-- the second criterion and the table type are not needed by this search.
CREATE PROCEDURE sp_Velk_SearchTbMaster
    @HospNum varchar(8),
    @SearchCriterion2 varchar(50),
    @TableType int
AS
BEGIN
    SET NOCOUNT ON
    SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet AS Housestreet, m.Barangay, a.Province,
        m.Sex, m.TelNum, m.SeniorCitizen, n.Nationality, r.Religion, m.SpouseName AS Spouse, m2.Employer,
        m2.EmployerAddress, m2.EmployerTelNum, m2.ContactName, m2.ContactAddress, m2.ContactTelNum, m2.ContactRelation,
        m2.BarangayCaptain, m2.SpouseAddress, m2.SpouseTelNum, m.FatherName AS Father, m2.FatherAddress, m2.FatherTelNum,
        m.MotherName AS Mother, m2.MotherAddress, m2.MotherTelNum, m.SSSGSIS AS SSSGSISNum, m.CivilStatus, m.PatientStatus,
        CONVERT(varchar(10), m.BirthDate, 101) AS BirthDate, m2.Occupation
    FROM Patient_Data..tbMaster m
    LEFT JOIN Patient_Data..tbMaster2 m2 ON m2.HospNum = m.HospNum
    LEFT JOIN Build_File..tbcoAddress a ON a.ZipCode = m.ZipCode
    LEFT JOIN Build_File..tbCoNationality n ON n.NationalityID = m.NationalityID
    LEFT JOIN Build_File..tbCoReligion r ON r.ReligionID = m.ReligionID
    WHERE m.HospNum = @HospNum
END
