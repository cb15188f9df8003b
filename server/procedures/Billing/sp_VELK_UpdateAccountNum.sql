-- Changes the paying account of an admission or visit: on the admission or visit, on its
-- receivable row, and in the history of account changes that the ledger prints.
CREATE PROCEDURE sp_VELK_UpdateAccountNum
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @UserID varchar(20),
    @Version bigint = NULL
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Old varchar(20)
    DECLARE @Refused int
    -- The window hands over the bill's change number as it read it: another copy's change of
    -- the bill's account or partition since then is not overwritten unseen.
    EXEC @Refused = sp_VELK_CheckBillVersion @IDNum, @Version
    IF @Refused <> 0 RETURN 1
    SELECT @Old = AccountNum FROM Patient_Data..tbPatient WHERE IDNum = @IDNum
    IF @Old IS NULL
        SELECT @Old = AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum
    IF @Old IS NULL
        SELECT @Old = AccountNum FROM tbVelkMaster WHERE IDNum = @IDNum
    BEGIN TRAN
    EXEC @Refused = sp_VELK_MoveBillVersion @IDNum, @Version
    IF @Refused <> 0
    BEGIN
        ROLLBACK TRAN
        RETURN 1
    END
    -- The partition follows the bill's account (its primary is always the bill's account); a
    -- change that would take an account's own money from it is refused before anything is
    -- written, and the transaction, which then holds nothing, is closed as it was opened.
    EXEC @Refused = sp_VELK_ChangeBillAccount @IDNum, @AccountNum, @UserID
    IF @Refused <> 0
    BEGIN
        -- Nothing of the procedure is kept, its moved change number included: alone, its
        -- transaction is rolled back; inside a caller's (a window's save) it closes its own
        -- level, and the caller, told of the refusal, rolls the save back. A refusal after its
        -- writes has rolled the whole transaction back already.
        IF @@TRANCOUNT = 1 ROLLBACK TRAN
        ELSE IF @@TRANCOUNT > 1 COMMIT TRAN
        RETURN 1
    END
    UPDATE Patient_Data..tbPatient SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbOutPatient SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    UPDATE tbVelkMaster SET AccountNum = @AccountNum, UserID = @UserID, LastUpdateAR = GetDate() WHERE IDNum = @IDNum
    INSERT INTO tbVelkAccountNumHistory (IDNum, OldAccountNum, NewAccountNum, UserID, ChangeDate)
    VALUES (@IDNum, @Old, @AccountNum, @UserID, GetDate())
    COMMIT TRAN
END
