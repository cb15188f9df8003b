-- Recomputes the stored bill of an out-patient visit from its charge lines. A
-- discharged bill's late lines are taken into it (they get the recompute's date as their
-- cut-off), so that the bill can be billed to its account.
CREATE PROCEDURE sp_VELK_RecomputeOutPatient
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
    VALUES (@IDNum, dbo.fn_VELK_BillPart(@IDNum, 'O', 'H'), dbo.fn_VELK_BillPart(@IDNum, 'O', 'M'),
        dbo.fn_VELK_BillPart(@IDNum, 'O', 'F'), dbo.fn_VELK_BillPart(@IDNum, 'O', 'P'), @Now)
    COMMIT TRAN
END
