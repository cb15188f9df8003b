-- What one paying account may still be paid on each admission of the user's lump-sum batch,
-- part by part ("H" the hospital bill, "F" the doctors' fees, "D" each doctor's fee), by the
-- rule of sp_VELK_FillAdmissionShareParts, the whole batch worked out at once: the batch's
-- save checks every row against it in one read.
CREATE PROCEDURE sp_VELK_LoadBatchShareParts
    @UserID varchar(20),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartAdmissions (IDNum varchar(10), AccountNum varchar(20))
    INSERT INTO #PartAdmissions (IDNum, AccountNum)
    SELECT DISTINCT IDNum, @AccountNum FROM tbVelkBatchPatientWork WHERE UserID = @UserID
    CREATE TABLE #AdmissionShareParts (IDNum varchar(10), AccountNum varchar(20), Part varchar(1), DoctorID varchar(20),
        Owed money, Paid money, Share money)
    EXEC sp_VELK_FillAdmissionShareParts ''
    SELECT IDNum, Part, DoctorID, Owed, Paid, Share FROM #AdmissionShareParts ORDER BY IDNum, Part DESC, DoctorID
    DROP TABLE #AdmissionShareParts
    DROP TABLE #PartAdmissions
END
