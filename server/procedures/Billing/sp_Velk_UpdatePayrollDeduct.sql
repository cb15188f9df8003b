-- Changes the amortization, the number of payments and the amount granted of one
-- payroll-deduction schedule. Figures that are not above zero and a schedule that does not
-- exist are refused.
CREATE PROCEDURE sp_Velk_UpdatePayrollDeduct
    @SequenceNum int,
    @Amortization money,
    @Payments int,
    @AmountGranted money
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM tbPayrollDeduct WHERE SequenceNum = @SequenceNum)
    BEGIN
        RAISERROR('The salary deduction schedule does not exist.', 16, 1)
        RETURN
    END
    IF IsNull(@Amortization, 0) <= 0 OR IsNull(@Payments, 0) <= 0 OR IsNull(@AmountGranted, 0) <= 0
    BEGIN
        RAISERROR('The amortization, the payments and the amount granted must be above zero.', 16, 1)
        RETURN
    END
    UPDATE tbPayrollDeduct
    SET Amortization = @Amortization, Payments = @Payments, AmountGranted = @AmountGranted
    WHERE SequenceNum = @SequenceNum
END
