-- Registers an out-patient visit by hand. A receivable row the visit already has names the
-- same account.
CREATE PROCEDURE sp_Velk_Manual_Register_To_tbOutpatient
    @HospNum varchar(8),
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @AdmDate datetime,
    @DcrDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Refused int
    BEGIN TRAN
    -- The partition follows the bill's account (its primary is always the bill's account); a
    -- change that would take an account's own money from it is refused before anything is
    -- written, and the transaction, which then holds nothing, is closed as it was opened.
    EXEC @Refused = sp_VELK_ChangeBillAccount @IDNum, @AccountNum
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
    INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate)
    VALUES (@IDNum, @HospNum, @AccountNum, @AdmDate, @DcrDate)
    UPDATE tbVelkMaster SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    COMMIT TRAN
END
