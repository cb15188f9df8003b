-- Records one doctor's fee deduction of an admission for a user; a later one for the same
-- admission, doctor and user replaces it, and 0 withdraws it.
CREATE PROCEDURE VELK_UpdateProfDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20),
    @DoctorID varchar(20),
    @Deduction money
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode AND IDNum = @IDNum AND DoctorID = @DoctorID
    IF @Deduction <> 0
        INSERT INTO tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction)
        VALUES (@EmployeeCode, @IDNum, @DoctorID, @Deduction)
END
