-- Changes a patient's master record; the occupation is kept on the second master row.
CREATE PROCEDURE sp_velk_update_tbmaster
    @HospNum varchar(8),
    @HouseStreet varchar(100),
    @Barangay varchar(100),
    @ZipCode varchar(10),
    @Sex varchar(1),
    @BirthDate datetime,
    @CivilStatus varchar(1),
    @Occupation varchar(30),
    @TelNum varchar(30),
    @SSSGSIS varchar(30),
    @SeniorCitizen int
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbMaster SET HouseStreet = @HouseStreet, Barangay = @Barangay, ZipCode = @ZipCode, Sex = @Sex,
        BirthDate = @BirthDate, CivilStatus = @CivilStatus, TelNum = @TelNum, SSSGSIS = @SSSGSIS,
        SeniorCitizen = @SeniorCitizen
    WHERE HospNum = @HospNum
    UPDATE Patient_Data..tbMaster2 SET Occupation = @Occupation WHERE HospNum = @HospNum
END
