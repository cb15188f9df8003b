-- Changes the barangay captain of a person.
CREATE PROCEDURE sp_Velk_Update_Barangay_Captain
    @HospNum varchar(8),
    @BarangayCaptain varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbMaster2 SET BarangayCaptain = @BarangayCaptain WHERE HospNum = @HospNum
END
