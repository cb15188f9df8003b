-- Adds a doctor to the doctor build file from the 48 values of the doctor window, in its
-- order: the accreditation number (PMCC) ninth and the licence sixteenth. A birthday that
-- is no date (the empty mask "  /  /    " among them) is stored as NULL. A code that the
-- file already holds is refused.
CREATE PROCEDURE sp_Bui_Insert_Doctor
    @DoctorID varchar(10),
    @CommonCode varchar(4),
    @LastName varchar(50),
    @FirstName varchar(50),
    @MiddleName varchar(50),
    @Sex varchar(1),
    @Address varchar(100),
    @TelNo varchar(20),
    @PMCC varchar(30),
    @TaxNumber varchar(20),
    @Status varchar(1),
    @Title varchar(40),
    @Visiting varchar(1),
    @OpdCheckup varchar(1),
    @HouseCase varchar(1),
    @License varchar(30),
    @BankAccount varchar(20),
    @SpecializationID varchar(4),
    @SpecializationID2 varchar(4),
    @SpecializationID3 varchar(4),
    @DrClinic varchar(20),
    @CategoryID varchar(4),
    @ClinicInfo varchar(255),
    @Birthday varchar(30),
    @EmailAdd varchar(35),
    @PhilHealthNum varchar(20),
    @PMANum varchar(20),
    @TinNum varchar(20),
    @CellNum varchar(35),
    @Sched1 varchar(100),
    @Sched2 varchar(100),
    @Sched3 varchar(100),
    @Sched4 varchar(100),
    @Sched5 varchar(100),
    @Sched6 varchar(100),
    @Sched7 varchar(100),
    @WithholdingTax float,
    @CardCode varchar(40),
    @DoctorInfo varchar(50),
    @GrossRental float,
    @LightBill float,
    @TelBill float,
    @WaterBill float,
    @Cable float,
    @RoomId varchar(10),
    @RentalWTax float,
    @ElectricRate float,
    @RentalVAT float
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @dBirthday datetime
    IF EXISTS (SELECT 1 FROM tbCoDoctor WHERE DoctorID = @DoctorID)
    BEGIN
        RAISERROR('The doctor code already exists in the doctor build file.', 16, 1)
        RETURN
    END
    IF IsDate(@Birthday) = 1 SET @dBirthday = Convert(datetime, @Birthday)
    INSERT INTO tbCoDoctor (DoctorID, commoncode, LastName, FirstName, MiddleName, Sex, doctoraddress, TelNo, PMCC, License, TaxNumber, Status, Title,
            Visiting, isForOpdCheckup, HouseCase, BankAccount, SpecializationID, SpecializationID2, SpecializationID3,
            DrClinic, CategoryID, ClinicInfo, Birthday, EmailAdd, PhilHealthNum, PMANum, TinNum, CellNum,
            schedday1, schedday2, schedday3, schedday4, schedday5, schedday6, schedday7, WithholdingTax, CardCode,
            DoctorInfo, GrossRental, LightBill, TelBill, WaterBill, Cable, RoomId, RentalWTax, ElectricRate, RentalVAT)
    VALUES (@DoctorID, @CommonCode, @LastName, @FirstName, @MiddleName, @Sex, @Address, @TelNo, @PMCC, @License, @TaxNumber, @Status, @Title,
            @Visiting, @OpdCheckup, @HouseCase, @BankAccount, @SpecializationID, @SpecializationID2, @SpecializationID3,
            @DrClinic, @CategoryID, @ClinicInfo, @dBirthday, @EmailAdd, @PhilHealthNum, @PMANum, @TinNum, @CellNum,
            @Sched1, @Sched2, @Sched3, @Sched4, @Sched5, @Sched6, @Sched7, @WithholdingTax, @CardCode,
            @DoctorInfo, @GrossRental, @LightBill, @TelBill, @WaterBill, @Cable, @RoomId, @RentalWTax, @ElectricRate, @RentalVAT)
END
