-- Records the barangay captain of a person.
CREATE PROCEDURE sp_Velk_Insert_Barangay_Captain
    @HospNum varchar(8),
    @BarangayCaptain varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO Patient_Data..tbMaster2 (HospNum, BarangayCaptain) VALUES (@HospNum, @BarangayCaptain)
END
