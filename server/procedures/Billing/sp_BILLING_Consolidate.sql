-- Consolidates a patient's out-patient visit into the patient's in-patient admission: the
-- visit is marked as carried by the admission (what sp_Billing_CheckIfConsolidated reads
-- and sp_BILLING_UnConsolidate clears), the amount carried over is recorded, and the
-- admission's receivable notes who did it. A visit that is not the patient's, or is
-- already consolidated, is refused.
CREATE PROCEDURE sp_BILLING_Consolidate
    @IDNum varchar(10),
    @OPDID varchar(10),
    @HospNum varchar(8),
    @Amount money,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM Patient_Data..tbOutPatient
                   WHERE IDNum = @OPDID AND HospNum = @HospNum AND IsNull(AdmNum, '') = '')
    BEGIN
        RAISERROR('The out-patient visit cannot be consolidated.', 16, 1)
        RETURN
    END
    BEGIN TRAN
    UPDATE Patient_Data..tbOutPatient SET AdmNum = @IDNum WHERE IDNum = @OPDID AND HospNum = @HospNum
    INSERT INTO tbBillConsolidation (IDNum, OPDID, HospNum, Amount, UserID, ConsolidateDate)
    VALUES (@IDNum, @OPDID, @HospNum, @Amount, @UserID, GetDate())
    UPDATE tbVelkMaster SET UserID = @UserID, LastUpdateAR = GetDate() WHERE IDNum = @IDNum
    COMMIT TRAN
END
