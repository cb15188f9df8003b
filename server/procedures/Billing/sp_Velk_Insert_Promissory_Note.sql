-- Stores the promissory note of an admission: the staff who handled it, the co-maker, up to
-- eight doctors with their fees as worded, the responsible party and the amounts.
CREATE PROCEDURE sp_Velk_Insert_Promissory_Note
    @AR varchar(200),
    @Admitting varchar(200),
    @Amount money,
    @ApprovedBy varchar(200),
    @Billing varchar(200),
    @Collateral varchar(200),
    @CoMaker varchar(200),
    @CoMakerAddress1 varchar(200),
    @CoMakerAddress2 varchar(200),
    @CoMakerTelNum varchar(50),
    @Doctor1 varchar(100),
    @Doctor2 varchar(100),
    @Doctor3 varchar(100),
    @Doctor4 varchar(100),
    @Doctor5 varchar(100),
    @Doctor6 varchar(100),
    @Doctor7 varchar(100),
    @Doctor8 varchar(100),
    @DoctorFee1 varchar(30),
    @DoctorFee2 varchar(30),
    @DoctorFee3 varchar(30),
    @DoctorFee4 varchar(30),
    @DoctorFee5 varchar(30),
    @DoctorFee6 varchar(30),
    @DoctorFee7 varchar(30),
    @DoctorFee8 varchar(30),
    @DueDate datetime,
    @HospitalBill money,
    @IDNum varchar(10),
    @IssueDate datetime,
    @Remarks varchar(1000),
    @ResponsibleParty varchar(160),
    @RespAddress1 varchar(200),
    @RespAddress2 varchar(200),
    @RespTelNum varchar(50),
    @TermOfPayment varchar(100),
    @TotalBill money
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkPromisory (ReceivableStaff, AdmittingStaff, Amount, ApprovedBy, BillingStaff, Collateral, CoMakerName, CoMakerAddress, CoMakerAddress2, CoMakerTelNo, Doctor1, Doctor2, Doctor3, Doctor4, Doctor5, Doctor6, Doctor7, Doctor8, DoctorFee1, DoctorFee2, DoctorFee3, DoctorFee4, DoctorFee5, DoctorFee6, DoctorFee7, DoctorFee8, DueDate, HospBill, IDNum, PromisoryDate, Remarks, MakerName, MakerAddress, MakerAddress2, MakerTelNo, Terms, TotalBill)
    VALUES (@AR, @Admitting, @Amount, @ApprovedBy, @Billing, @Collateral, @CoMaker, @CoMakerAddress1, @CoMakerAddress2, @CoMakerTelNum, @Doctor1, @Doctor2, @Doctor3, @Doctor4, @Doctor5, @Doctor6, @Doctor7, @Doctor8, @DoctorFee1, @DoctorFee2, @DoctorFee3, @DoctorFee4, @DoctorFee5, @DoctorFee6, @DoctorFee7, @DoctorFee8, @DueDate, @HospitalBill, @IDNum, @IssueDate, @Remarks, @ResponsibleParty, @RespAddress1, @RespAddress2, @RespTelNum, @TermOfPayment, @TotalBill)
END
