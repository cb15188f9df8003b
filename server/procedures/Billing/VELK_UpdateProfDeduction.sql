-- Records one doctor's fee deduction of an admission for a user; a later one for the same
-- admission, doctor and user replaces it, and 0 withdraws it. A deduction is the employee's
-- payment of the fee: one above what the employee's account (sp_VELK_EmployeeOfBill) owes of
-- that doctor's fee by the share rule, where another account of the bill's partition carries
-- the fee, is refused naming that account, and nothing is recorded.
CREATE PROCEDURE VELK_UpdateProfDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20),
    @DoctorID varchar(20),
    @Deduction money
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Employee varchar(20)
    DECLARE @Owed money
    DECLARE @Carrier varchar(20)
    DECLARE @Carried money
    DECLARE @Message varchar(800)
    IF @Deduction > 0 AND EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
    BEGIN
        CREATE TABLE #ShareAdmissions (IDNum varchar(10))
        INSERT INTO #ShareAdmissions (IDNum) VALUES (@IDNum)
        CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
        CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, Payable money)
        EXEC sp_VELK_FillAdmissionShareDoctors
        CREATE TABLE #BillEmployees (IDNum varchar(10), AccountNum varchar(20))
        EXEC sp_VELK_EmployeeOfBill @EmployeeCode
        SELECT @Employee = AccountNum FROM #BillEmployees
        SELECT @Owed = IsNull(Sum(ProfFee), 0) FROM #AdmissionShareDoctors
        WHERE LTrim(RTrim(AccountNum)) = @Employee AND IsNull(DoctorID, '') = IsNull(@DoctorID, '')
        SELECT @Carried = Max(ProfFee) FROM #AdmissionShareDoctors
        WHERE LTrim(RTrim(AccountNum)) <> @Employee AND IsNull(DoctorID, '') = IsNull(@DoctorID, '') AND ProfFee > 0
        SELECT @Carrier = Min(LTrim(RTrim(AccountNum))) FROM #AdmissionShareDoctors
        WHERE LTrim(RTrim(AccountNum)) <> @Employee AND IsNull(DoctorID, '') = IsNull(@DoctorID, '') AND ProfFee = @Carried
        DROP TABLE #BillEmployees
        DROP TABLE #AdmissionShareDoctors
        DROP TABLE #AdmissionShares
        DROP TABLE #ShareAdmissions
        IF @Carrier IS NOT NULL AND @Deduction > IsNull(@Owed, 0)
        BEGIN
            IF IsNull(@DoctorID, '') = ''
                SET @Message = 'The professional fee charged without a doctor'
            ELSE
            BEGIN
                SELECT @Message = 'The fee of DR. ' + LTrim(RTrim(IsNull(LastName, ''))) + ', ' + LTrim(RTrim(IsNull(FirstName, ''))) + ' (' + @DoctorID + ')'
                FROM Build_File..tbCoDoctor WHERE DoctorID = @DoctorID
                IF @Message IS NULL SET @Message = 'The fee of ' + @DoctorID
            END
            SET @Message = @Message + ' on ' + @IDNum + ' is carried by ' + @Carrier + ' in the bill''s partition: ' + IsNull(@Employee, '')
                           + ' owes ' + Convert(varchar(30), IsNull(@Owed, 0), 1) + ' of it, and a salary deduction of '
                           + Convert(varchar(30), @Deduction, 1) + ' would be its payment on a fee another account carries.'
            RAISERROR('%s', 16, 1, @Message)
            RETURN 1
        END
    END
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode AND IDNum = @IDNum AND DoctorID = @DoctorID
    IF @Deduction <> 0
        INSERT INTO tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction)
        VALUES (@EmployeeCode, @IDNum, @DoctorID, @Deduction)
END
