-- The barangay captain recorded for a person.
CREATE PROCEDURE sp_Velk_Search_Barangay_Captain
    @HospNum varchar(8)
AS
BEGIN
    SET NOCOUNT ON
    SELECT HospNum, BarangayCaptain FROM Patient_Data..tbMaster2 WHERE HospNum = @HospNum
END
