-- Starts a patient's second master row with the barangay captain; nationality and religion
-- are kept on the master row.
CREATE PROCEDURE sp_velk_insert_TbMaster2
    @HospNum varchar(8),
    @NationalityID varchar(10),
    @ReligionID varchar(10),
    @BarangayCaptain varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO Patient_Data..tbMaster2 (HospNum, BarangayCaptain) VALUES (@HospNum, @BarangayCaptain)
    UPDATE Patient_Data..tbMaster SET NationalityID = @NationalityID, ReligionID = @ReligionID WHERE HospNum = @HospNum
END
