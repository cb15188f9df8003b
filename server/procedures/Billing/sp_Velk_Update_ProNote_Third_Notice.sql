-- Rewrites the third notice on the promissory note of an admission.
CREATE PROCEDURE sp_Velk_Update_ProNote_Third_Notice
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
    UPDATE tbVelkProNoteThirdNotice SET
        Address1 = @Address1,
        Address2 = @Address2,
        Confinement = @Confinement,
        Doctor1 = @Doctor1,
        Doctor2 = @Doctor2,
        Doctor3 = @Doctor3,
        Doctor4 = @Doctor4,
        Doctor5 = @Doctor5,
        DoctorFee1 = @DoctorFee1,
        DoctorFee2 = @DoctorFee2,
        DoctorFee3 = @DoctorFee3,
        DoctorFee4 = @DoctorFee4,
        DoctorFee5 = @DoctorFee5,
        HospitalBill = @HospitalBill,
        HospitalBillAsOf = @HospitalBillAsOf,
        Interest = @Interest,
        InterestEndDate = @InterestEndDate,
        InterestStartDate = @InterestStartDate,
        TotalAccountDueAsOf = @TotalAccountDueAsOf,
        NoticeDate = @NoticeDate,
        FullName = @FullName
    WHERE IDNum = @IDNum
END
