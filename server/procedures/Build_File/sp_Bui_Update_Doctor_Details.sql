-- Writes the particulars of the doctor of the first value from the 48 values of the doctor
-- window, in its order for a changed doctor: the licence ninth and the accreditation number
-- (PMCC) sixteenth. A birthday that is no date is stored as NULL. A code that the file does
-- not hold is refused.
CREATE PROCEDURE sp_Bui_Update_Doctor_Details
    @DoctorID varchar(10),
    @CommonCode varchar(4),
    @LastName varchar(50),
    @FirstName varchar(50),
    @MiddleName varchar(50),
    @Sex varchar(1),
    @Address varchar(100),
    @TelNo varchar(20),
    @License varchar(30),
    @TaxNumber varchar(20),
    @Status varchar(1),
    @Title varchar(40),
    @Visiting varchar(1),
    @OpdCheckup varchar(1),
    @HouseCase varchar(1),
    @PMCC varchar(30),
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
    IF NOT EXISTS (SELECT 1 FROM tbCoDoctor WHERE DoctorID = @DoctorID)
    BEGIN
        RAISERROR('The doctor code is not in the doctor build file.', 16, 1)
        RETURN
    END
    IF IsDate(@Birthday) = 1 SET @dBirthday = Convert(datetime, @Birthday)
    UPDATE tbCoDoctor SET commoncode = @CommonCode, LastName = @LastName, FirstName = @FirstName, MiddleName = @MiddleName, Sex = @Sex,
        doctoraddress = @Address, TelNo = @TelNo, License = @License, PMCC = @PMCC, TaxNumber = @TaxNumber,
        Status = @Status, Title = @Title, Visiting = @Visiting, isForOpdCheckup = @OpdCheckup, HouseCase = @HouseCase,
        BankAccount = @BankAccount, SpecializationID = @SpecializationID, SpecializationID2 = @SpecializationID2,
        SpecializationID3 = @SpecializationID3, DrClinic = @DrClinic, CategoryID = @CategoryID, ClinicInfo = @ClinicInfo,
        Birthday = @dBirthday, EmailAdd = @EmailAdd, PhilHealthNum = @PhilHealthNum, PMANum = @PMANum, TinNum = @TinNum,
        CellNum = @CellNum, schedday1 = @Sched1, schedday2 = @Sched2, schedday3 = @Sched3, schedday4 = @Sched4,
        schedday5 = @Sched5, schedday6 = @Sched6, schedday7 = @Sched7, WithholdingTax = @WithholdingTax,
        CardCode = @CardCode, DoctorInfo = @DoctorInfo, GrossRental = @GrossRental, LightBill = @LightBill,
        TelBill = @TelBill, WaterBill = @WaterBill, Cable = @Cable, RoomId = @RoomId, RentalWTax = @RentalWTax,
        ElectricRate = @ElectricRate, RentalVAT = @RentalVAT
    WHERE DoctorID = @DoctorID
END
