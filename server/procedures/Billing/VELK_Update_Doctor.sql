-- Stores the clinic rental figures of one doctor of the doctor build file: gross rental,
-- light, telephone, water and cable bills, room, withholding-tax percentage, electric rate
-- and VAT percentage. A code that the build file does not hold is refused.
CREATE PROCEDURE VELK_Update_Doctor
    @DoctorID varchar(10),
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
    IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = @DoctorID)
    BEGIN
        RAISERROR('The doctor code is not in the doctor build file.', 16, 1)
        RETURN
    END
    UPDATE Build_File..tbCoDoctor
    SET GrossRental = @GrossRental, LightBill = @LightBill, TelBill = @TelBill, WaterBill = @WaterBill, Cable = @Cable,
        RoomId = @RoomId, RentalWTax = @RentalWTax, ElectricRate = @ElectricRate, RentalVAT = @RentalVAT
    WHERE DoctorID = @DoctorID
END
