-- Records one doctor's fee deduction of an admission for a user; a later one for the same
-- admission, doctor and user replaces it, and 0 withdraws it. A deduction is the payment of the
-- employee's account that carries the fee by the share rule: one above what the bill's
-- employees' accounts may still be paid on it, where another account carries the fee, is
-- refused naming that account (sp_VELK_CheckFeeDeductions), and nothing is recorded. The
-- return value is then 1.
CREATE PROCEDURE VELK_UpdateProfDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20),
    @DoctorID varchar(20),
    @Deduction money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Refused int
    IF @Deduction > 0
    BEGIN
        CREATE TABLE #ShareAdmissions (IDNum varchar(10))
        INSERT INTO #ShareAdmissions (IDNum) VALUES (@IDNum)
        CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
        CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, Payable money)
        EXEC sp_VELK_FillAdmissionShareDoctors
        CREATE TABLE #BillEmployeeFees (IDNum varchar(10), DoctorID varchar(20), AccountNum varchar(20), Slot int, IsEmployee int,
            Payable money, Posted money)
        EXEC sp_VELK_FillBillEmployeeFees
        CREATE TABLE #FeeDeductions (Seq int, IDNum varchar(10), DoctorID varchar(20), Deduction money)
        INSERT INTO #FeeDeductions (Seq, IDNum, DoctorID, Deduction) VALUES (1, @IDNum, IsNull(@DoctorID, ''), @Deduction)
        EXEC @Refused = sp_VELK_CheckFeeDeductions
        DROP TABLE #FeeDeductions
        DROP TABLE #BillEmployeeFees
        DROP TABLE #AdmissionShareDoctors
        DROP TABLE #AdmissionShares
        DROP TABLE #ShareAdmissions
        IF @Refused <> 0 RETURN 1
    END
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode AND IDNum = @IDNum AND DoctorID = @DoctorID
    IF @Deduction <> 0
        INSERT INTO tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction)
        VALUES (@EmployeeCode, @IDNum, @DoctorID, @Deduction)
    RETURN 0
END
