-- Records a patient's employer, contact person and relatives: the names of spouse, father
-- and mother on the master row, the rest on the second master row.
CREATE PROCEDURE sp_Velk_Insert_Contacts_At_TbMaster2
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
    INSERT INTO Patient_Data..tbMaster2 (HospNum, Employer, EmployerAddress, EmployerTelNum, ContactName, ContactAddress, ContactTelNum, ContactRelation, BarangayCaptain, SpouseAddress, SpouseTelNum, FatherAddress, FatherTelNum, MotherAddress, MotherTelNum)
    VALUES (@HospNum, @Employer, @EmployerAddress, @EmployerTelNum, @ContactName, @ContactAddress, @ContactTelNum, @ContactRelation, @BarangayCaptain, @SpouseAddress, @SpouseTelNum, @FatherAddress, @FatherTelNum, @MotherAddress, @MotherTelNum)
    UPDATE Patient_Data..tbMaster SET SpouseName = @SpouseName, FatherName = @FatherName, MotherName = @MotherName
    WHERE HospNum = @HospNum
END
