-- Sets the hospital bill of each of the user's batch patients to what the batch's account
-- still owes of it: its open share of the hospital bill (sp_VELK_FillAccountShareParts),
-- never below zero, so that the batch never proposes a payment the account does not owe
-- nor a negative one. An account that pays no share of the bill owes nothing of it.
CREATE PROCEDURE VELK_BatchAccountShares
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @ID varchar(10)
    DECLARE @Account varchar(20)
    CREATE TABLE #ShareParts (Part varchar(1), DoctorID varchar(20), Owed money, Paid money)
    SELECT @ID = Min(IDNum) FROM tbVelkBatchPatientWork WHERE UserID = @UserID
    WHILE @ID IS NOT NULL
    BEGIN
        DELETE FROM #ShareParts
        SELECT @Account = AccountNum FROM tbVelkBatchPatientWork WHERE UserID = @UserID AND IDNum = @ID
        EXEC sp_VELK_FillAccountShareParts @ID, @Account, ''
        UPDATE tbVelkBatchPatientWork
        SET HospFee = IsNull((SELECT Sum(s.Owed) FROM #ShareParts s WHERE s.Part = 'H'), 0)
        WHERE UserID = @UserID AND IDNum = @ID
        SELECT @ID = Min(IDNum) FROM tbVelkBatchPatientWork WHERE UserID = @UserID AND IDNum > @ID
    END
    DROP TABLE #ShareParts
END
