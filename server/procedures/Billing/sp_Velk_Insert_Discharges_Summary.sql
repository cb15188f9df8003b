-- Adds one admission to a user's discharge summary.
CREATE PROCEDURE sp_Velk_Insert_Discharges_Summary
    @IDNum varchar(10),
    @HospNum varchar(8),
    @PatientName varchar(100),
    @AccountNum varchar(20),
    @Company varchar(100),
    @RefNum varchar(20),
    @Description varchar(100),
    @HospitalBill money,
    @MedicalFee money,
    @Remarks varchar(255),
    @AdmDate varchar(20),
    @AdmTime varchar(20),
    @DcrDate varchar(20),
    @DcrTime varchar(20),
    @BillPart varchar(1),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkDischargesSummary (IDNum, HospNum, PatientName, AccountNum, Company, RefNum, Description, HospitalBill,
        MedicalFee, Remarks, AdmDate, AdmTime, DcrDate, DcrTime, BillPart, UserID)
    VALUES (@IDNum, @HospNum, @PatientName, @AccountNum, @Company, @RefNum, @Description, @HospitalBill,
        @MedicalFee, @Remarks, @AdmDate, @AdmTime, @DcrDate, @DcrTime, @BillPart, @UserID)
END
