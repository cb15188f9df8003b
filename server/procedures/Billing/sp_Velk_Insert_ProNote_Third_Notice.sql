-- Stores the third notice on the promissory note of an admission.
CREATE PROCEDURE sp_Velk_Insert_ProNote_Third_Notice
    @IDNum varchar(10),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @Confinement varchar(200),
    @Doctor1 varchar(200),
    @Doctor2 varchar(200),
    @Doctor3 varchar(200),
    @Doctor4 varchar(200),
    @Doctor5 varchar(200),
    @DoctorFee1 money,
    @DoctorFee2 money,
    @DoctorFee3 money,
    @DoctorFee4 money,
    @DoctorFee5 money,
    @HospitalBill money,
    @HospitalBillAsOf datetime,
    @Interest money,
    @InterestEndDate datetime,
    @InterestStartDate datetime,
    @TotalAccountDueAsOf datetime,
    @NoticeDate varchar(200),
    @FullName varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkProNoteThirdNotice (IDNum, Address1, Address2, Confinement, Doctor1, Doctor2, Doctor3, Doctor4, Doctor5, DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, HospitalBill, HospitalBillAsOf, Interest, InterestEndDate, InterestStartDate, TotalAccountDueAsOf, NoticeDate, FullName)
    VALUES (@IDNum, @Address1, @Address2, @Confinement, @Doctor1, @Doctor2, @Doctor3, @Doctor4, @Doctor5, @DoctorFee1, @DoctorFee2, @DoctorFee3, @DoctorFee4, @DoctorFee5, @HospitalBill, @HospitalBillAsOf, @Interest, @InterestEndDate, @InterestStartDate, @TotalAccountDueAsOf, @NoticeDate, @FullName)
END
