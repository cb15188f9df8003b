-- Doctors of the doctor build file. Search type "1": the doctor of the code given first,
-- every column of the record with the descriptions of its three specialisations and of
-- its category; "2": the doctors whose last, first and middle names are the three given
-- (a missing name counts as empty); "3": every doctor as "LAST, FIRST MIDDLE" with code,
-- licence and tax number, by name.
CREATE PROCEDURE sp_Bui_Search_Doctor
    @Criterion1 varchar(50),
    @Criterion2 varchar(50),
    @Criterion3 varchar(50),
    @SearchType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @SearchType = '1'
        SELECT d.DoctorID, d.LastName, d.FirstName, d.MiddleName, d.commoncode, d.Sex, d.doctoraddress, d.TelNo,
            d.License, d.PMCC, d.TaxNumber, d.Status, d.Title, d.Visiting, d.isForOpdCheckup, d.HouseCase,
            d.BankAccount, d.SpecializationID, d.SpecializationID2, d.SpecializationID3, d.DrClinic, d.CategoryID,
            d.ClinicInfo, d.Birthday, d.EmailAdd, d.PhilHealthNum, d.PMANum, d.TinNum, d.CellNum,
            d.schedday1, d.schedday2, d.schedday3, d.schedday4, d.schedday5, d.schedday6, d.schedday7,
            d.WithholdingTax, d.CardCode, d.DoctorInfo, d.GrossRental, d.LightBill, d.TelBill, d.WaterBill, d.Cable,
            d.RoomId, d.RentalWTax, d.ElectricRate, d.RentalVAT, d.isResident, d.isCourtesy,
            s1.Specialization AS Specialization, s2.Specialization AS Specialization2,
            s3.Specialization AS Specialization3, c.Category AS Category
        FROM tbCoDoctor d
            LEFT JOIN tbCoSpecialization s1 ON s1.SpecializationID = d.SpecializationID
            LEFT JOIN tbCoSpecialization s2 ON s2.SpecializationID = d.SpecializationID2
            LEFT JOIN tbCoSpecialization s3 ON s3.SpecializationID = d.SpecializationID3
            LEFT JOIN tbCoDocCategory c ON c.CategoryID = d.CategoryID
        WHERE d.DoctorID = @Criterion1
    ELSE IF @SearchType = '2'
        SELECT DoctorID, LastName, FirstName, MiddleName
        FROM tbCoDoctor
        WHERE IsNull(LastName, '') = IsNull(@Criterion1, '')
            AND IsNull(FirstName, '') = IsNull(@Criterion2, '')
            AND IsNull(MiddleName, '') = IsNull(@Criterion3, '')
    ELSE
        SELECT IsNull(LastName, '') + ', ' + IsNull(FirstName, '') + ' ' + IsNull(MiddleName, '') AS Doctor,
            DoctorID AS Code, IsNull(License, '') AS License, IsNull(TaxNumber, '') AS TaxNumber
        FROM tbCoDoctor
        ORDER BY LastName, FirstName, MiddleName, DoctorID
END
