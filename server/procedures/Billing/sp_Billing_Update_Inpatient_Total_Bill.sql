-- Adds one in-patient's row to the bill totals.
CREATE PROCEDURE sp_Billing_Update_Inpatient_Total_Bill
    @IDNum varchar(10),
    @PatientName varchar(100),
    @Room varchar(10),
    @AttendingDoctor varchar(100),
    @CreditLine money,
    @Balance money,
    @AccountNum varchar(20),
    @TotalDeposit money,
    @TotalPayment money,
    @Station varchar(20),
    @CreditMemoAndDeposit money,
    @Remarks varchar(255),
    @AdmDate datetime,
    @HospNum varchar(8),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillInpatientTotalBill (IDNum, PatientName, Room, AttendingDoctor, CreditLine, Balance, AccountNum, TotalDeposit,
        TotalPayment, Station, CreditMemoAndDeposit, Remarks, AdmDate, HospNum, UserID)
    VALUES (@IDNum, @PatientName, @Room, @AttendingDoctor, @CreditLine, @Balance, @AccountNum, @TotalDeposit,
        @TotalPayment, @Station, @CreditMemoAndDeposit, @Remarks, @AdmDate, @HospNum, @UserID)
END
