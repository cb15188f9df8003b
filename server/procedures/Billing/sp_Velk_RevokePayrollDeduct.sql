-- Revokes one payroll-deduction schedule: it moves to the history of revoked schedules, so
-- that it no longer counts anywhere. A schedule the payroll has taken already is refused.
CREATE PROCEDURE sp_Velk_RevokePayrollDeduct
    @SequenceNum int
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM tbPayrollDeduct WHERE SequenceNum = @SequenceNum)
    BEGIN
        RAISERROR('The salary deduction schedule does not exist.', 16, 1)
        RETURN
    END
    IF EXISTS (SELECT 1 FROM tbPayrollDeduct WHERE SequenceNum = @SequenceNum AND isUploaded = 1)
    BEGIN
        RAISERROR('This transaction is aleady uploaded. Revoke is not allowed', 16, 1)
        RETURN
    END
    INSERT INTO tbPayrollDeductHistory (SequenceNum, EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd,
        AmountGranted, Payments, Amortization, DeductionCode, DeductStart, DeductEnd, UserID, EmpAccount, EntryDate, RevokedDate)
    SELECT SequenceNum, EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, Payments,
        Amortization, DeductionCode, DeductStart, DeductEnd, UserID, EmpAccount, EntryDate, GetDate()
    FROM tbPayrollDeduct WHERE SequenceNum = @SequenceNum
    DELETE FROM tbPayrollDeduct WHERE SequenceNum = @SequenceNum
END
