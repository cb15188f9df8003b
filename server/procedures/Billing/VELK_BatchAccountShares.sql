-- Sets the hospital bill of each of the user's batch patients to what the batch's account
-- still owes of it: its open share of the hospital bill, never below zero, as the caller's
-- #AdmissionShareParts holds it (VELK_BatchAccountParts fills it for the whole batch), so that
-- the batch never proposes a payment the account does not owe nor a negative one. An account
-- that pays no share of the bill owes nothing of it.
CREATE PROCEDURE VELK_BatchAccountShares
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    -- Keyed by admission, so that each patient finds its own at once.
    CREATE TABLE #BillOwed (IDNum varchar(10) NOT NULL PRIMARY KEY, Owed money)
    INSERT INTO #BillOwed (IDNum, Owed) SELECT IDNum, Owed FROM #AdmissionShareParts WHERE Part = 'H'
    UPDATE w SET HospFee = IsNull(s.Owed, 0)
    FROM tbVelkBatchPatientWork w
    LEFT JOIN #BillOwed s ON s.IDNum = w.IDNum
    WHERE w.UserID = @UserID
    DROP TABLE #BillOwed
END
