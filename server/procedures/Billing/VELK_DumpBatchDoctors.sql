-- The doctors of the user's batch patients that have none listed yet: one work row per
-- doctor of whose fee the batch's account still owes something, with what it owes of it
-- (sp_VELK_FillAccountShareParts: the doctor's fee still owed, never above the account's
-- open share of the fees), and each patient's fee as their sum, never above that share.
CREATE PROCEDURE VELK_DumpBatchDoctors
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @ID varchar(10)
    DECLARE @Account varchar(20)
    DECLARE @Fees money
    CREATE TABLE #ShareParts (Part varchar(1), DoctorID varchar(20), Owed money, Paid money)
    SELECT @ID = Min(p.IDNum) FROM tbVelkBatchPatientWork p
    WHERE p.UserID = @UserID AND NOT EXISTS (SELECT 1 FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = p.IDNum)
    WHILE @ID IS NOT NULL
    BEGIN
        DELETE FROM #ShareParts
        SELECT @Account = AccountNum FROM tbVelkBatchPatientWork WHERE UserID = @UserID AND IDNum = @ID
        EXEC sp_VELK_FillAccountShareParts @ID, @Account, ''
        SELECT @Fees = Owed FROM #ShareParts WHERE Part = 'F'
        INSERT INTO tbVelkBatchDoctorWork (UserID, IDNum, ItemID, DoctorName, MedFee, FP, FD, DiscPer, WTPer, ProfTax, NetAmount)
        SELECT @UserID, @ID, s.DoctorID,
            'DR. ' + LTrim(RTrim(IsNull(doc.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(doc.FirstName, ''))),
            s.Owed, 0, 0, 0, 0, 0, 0
        FROM #ShareParts s
        LEFT JOIN Build_File..tbCoDoctor doc ON doc.DoctorID = s.DoctorID
        WHERE s.Part = 'D' AND s.Owed > 0
        ORDER BY s.DoctorID
        UPDATE tbVelkBatchPatientWork
        SET MedFee = IsNull((SELECT CASE WHEN Sum(w.MedFee) > @Fees THEN @Fees ELSE Sum(w.MedFee) END
                             FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = @ID), 0),
            FP = IsNull((SELECT Sum(w.FP) FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = @ID), 0)
        WHERE UserID = @UserID AND IDNum = @ID
        SELECT @ID = Min(p.IDNum) FROM tbVelkBatchPatientWork p
        WHERE p.UserID = @UserID AND p.IDNum > @ID
          AND NOT EXISTS (SELECT 1 FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = p.IDNum)
    END
    DROP TABLE #ShareParts
END
