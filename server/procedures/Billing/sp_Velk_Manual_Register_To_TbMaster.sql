-- Registers a patient by hand in the patient master.
CREATE PROCEDURE sp_Velk_Manual_Register_To_TbMaster
    @HospNum varchar(8),
    @LastName varchar(50),
    @FirstName varchar(50),
    @MiddleName varchar(50),
    @HouseStreet varchar(100),
    @Barangay varchar(100),
    @ZipCode varchar(10),
    @Sex varchar(1),
    @BirthDate datetime,
    @TelNum varchar(30),
    @Age int,
    @CivilStatus varchar(1),
    @SSSGSIS varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, Sex,
        BirthDate, TelNum, Age, CivilStatus, SSSGSIS, DateCreated)
    VALUES (@HospNum, @LastName, @FirstName, @MiddleName, @HouseStreet, @Barangay, @ZipCode, @Sex, @BirthDate, @TelNum,
        @Age, @CivilStatus, @SSSGSIS, GetDate())
END
