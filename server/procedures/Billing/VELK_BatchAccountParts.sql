-- Works out, once for the whole of the user's lump-sum batch, what the batch's account still
-- owes of each patient's bill, part by part (sp_VELK_FillAdmissionShareParts), and sets the
-- batch from it: each patient's hospital bill (VELK_BatchAccountShares), then the doctors of
-- the patients that have none listed yet (VELK_DumpBatchDoctors). Each admission's lines are
-- read once for both.
CREATE PROCEDURE VELK_BatchAccountParts
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartAdmissions (IDNum varchar(10), AccountNum varchar(20))
    INSERT INTO #PartAdmissions (IDNum, AccountNum)
    SELECT IDNum, AccountNum FROM tbVelkBatchPatientWork WHERE UserID = @UserID
    CREATE TABLE #AdmissionShareParts (IDNum varchar(10), AccountNum varchar(20), Part varchar(1), DoctorID varchar(20),
        Owed money, Paid money, Share money)
    EXEC sp_VELK_FillAdmissionShareParts ''
    EXEC VELK_BatchAccountShares @UserID
    EXEC VELK_DumpBatchDoctors @UserID
    DROP TABLE #AdmissionShareParts
    DROP TABLE #PartAdmissions
END
