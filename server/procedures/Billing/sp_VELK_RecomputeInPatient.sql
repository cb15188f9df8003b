-- Recomputes the stored bill of an in-patient admission from its charge lines. A
-- discharged bill's late lines are taken into it (they get the recompute's date as their
-- cut-off), so that the bill can be billed to its account.
CREATE PROCEDURE sp_VELK_RecomputeInPatient
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Now datetime
    SET @Now = GetDate()
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    BEGIN TRAN
    EXEC sp_VELK_CutOffLateLines @IDNum, @Now
    DELETE FROM tbVelkConfinementBill WHERE IDNum = @IDNum
    INSERT INTO tbVelkConfinementBill (IDNum, HospitalBill, Medicare, ProfFee, TotalPayment, RecomputeDate)
    VALUES (@IDNum, dbo.fn_VELK_BillPart(@IDNum, 'I', 'H'), dbo.fn_VELK_BillPart(@IDNum, 'I', 'M'),
        dbo.fn_VELK_BillPart(@IDNum, 'I', 'F'), dbo.fn_VELK_BillPart(@IDNum, 'I', 'P'), @Now)
    COMMIT TRAN
END
