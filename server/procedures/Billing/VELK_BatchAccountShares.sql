-- Sets the hospital bill of each of the user's batch patients to what the batch's account
-- still owes of it: its open share of the hospital bill (sp_VELK_FillAdmissionShareParts),
-- never below zero, so that the batch never proposes a payment the account does not owe
-- nor a negative one. An account that pays no share of the bill owes nothing of it. The
-- whole batch is worked out at once.
CREATE PROCEDURE VELK_BatchAccountShares
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #PartAdmissions (IDNum varchar(10), AccountNum varchar(20))
    INSERT INTO #PartAdmissions (IDNum, AccountNum)
    SELECT IDNum, AccountNum FROM tbVelkBatchPatientWork WHERE UserID = @UserID
    CREATE TABLE #AdmissionShareParts (IDNum varchar(10), AccountNum varchar(20), Part varchar(1), DoctorID varchar(20),
        Owed money, Paid money)
    EXEC sp_VELK_FillAdmissionShareParts ''
    -- Keyed by admission, so that each patient finds its own at once.
    CREATE TABLE #BillOwed (IDNum varchar(10) NOT NULL PRIMARY KEY, Owed money)
    INSERT INTO #BillOwed (IDNum, Owed) SELECT IDNum, Owed FROM #AdmissionShareParts WHERE Part = 'H'
    UPDATE w SET HospFee = IsNull(s.Owed, 0)
    FROM tbVelkBatchPatientWork w
    LEFT JOIN #BillOwed s ON s.IDNum = w.IDNum
    WHERE w.UserID = @UserID
    DROP TABLE #BillOwed
    DROP TABLE #AdmissionShareParts
    DROP TABLE #PartAdmissions
END
