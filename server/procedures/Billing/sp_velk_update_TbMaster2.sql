-- Changes a patient's nationality, religion and barangay captain.
CREATE PROCEDURE sp_velk_update_TbMaster2
    @HospNum varchar(8),
    @NationalityID varchar(10),
    @ReligionID varchar(10),
    @BarangayCaptain varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbMaster2 SET BarangayCaptain = @BarangayCaptain WHERE HospNum = @HospNum
    UPDATE Patient_Data..tbMaster SET NationalityID = @NationalityID, ReligionID = @ReligionID WHERE HospNum = @HospNum
END
