-- Records one payroll-deduction schedule: the admission, the employee, the payroll's
-- deduction code, the period, the amount granted, the number of payments and the
-- amortization, the payroll dates of the first and the last deduction, the user, the
-- employee's name and account, the patient's name and the entry date.
CREATE PROCEDURE sp_Velk_SavePayrollDeduct
    @IDNum varchar(10),
    @EmpNum varchar(20),
    @DeductionCode varchar(5),
    @DateStart datetime,
    @DateEnd datetime,
    @AmountGranted money,
    @Payments int,
    @Amortization money,
    @DeductStart datetime,
    @DeductEnd datetime,
    @UserID varchar(20),
    @EmployeeName varchar(100),
    @EmpAccount varchar(20),
    @PatientName varchar(100),
    @EntryDate datetime
AS
BEGIN
    SET NOCOUNT ON
    IF IsNull(@Payments, 0) <= 0
    BEGIN
        RAISERROR('The number of payments must be above zero.', 16, 1)
        RETURN
    END
    INSERT INTO tbPayrollDeduct (EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, Payments,
        Amortization, DeductionCode, DeductStart, DeductEnd, UserID, EmpAccount, EntryDate, isUploaded)
    VALUES (@EmpNum, @EmployeeName, @IDNum, @PatientName, @DateStart, @DateEnd, @AmountGranted, @Payments,
        @Amortization, @DeductionCode, @DeductStart, @DeductEnd, @UserID, @EmpAccount, @EntryDate, 0)
END
