-- Changes a patient's employer, contact person and relatives.
CREATE PROCEDURE sp_Velk_Update_Contacts_At_TbMaster2
    @Employer varchar(100),
    @EmployerAddress varchar(100),
    @EmployerTelNum varchar(100),
    @ContactName varchar(100),
    @ContactAddress varchar(100),
    @ContactTelNum varchar(100),
    @ContactRelation varchar(100),
    @BarangayCaptain varchar(100),
    @SpouseName varchar(100),
    @SpouseAddress varchar(100),
    @SpouseTelNum varchar(100),
    @FatherName varchar(100),
    @FatherAddress varchar(100),
    @FatherTelNum varchar(100),
    @MotherName varchar(100),
    @MotherAddress varchar(100),
    @MotherTelNum varchar(100),
    @HospNum varchar(8)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbMaster2 SET
        Employer = @Employer,
        EmployerAddress = @EmployerAddress,
        EmployerTelNum = @EmployerTelNum,
        ContactName = @ContactName,
        ContactAddress = @ContactAddress,
        ContactTelNum = @ContactTelNum,
        ContactRelation = @ContactRelation,
        BarangayCaptain = @BarangayCaptain,
        SpouseAddress = @SpouseAddress,
        SpouseTelNum = @SpouseTelNum,
        FatherAddress = @FatherAddress,
        FatherTelNum = @FatherTelNum,
        MotherAddress = @MotherAddress,
        MotherTelNum = @MotherTelNum
    WHERE HospNum = @HospNum
    UPDATE Patient_Data..tbMaster SET SpouseName = @SpouseName, FatherName = @FatherName, MotherName = @MotherName
    WHERE HospNum = @HospNum
END
