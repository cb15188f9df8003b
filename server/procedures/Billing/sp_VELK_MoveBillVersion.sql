-- Moves the bill's change number, in the caller's transaction. The bill's tables move it by
-- their triggers with every write; a window's save calls it first with @Version (the number
-- the window read): the move is made only while the number still stands, in one statement, so
-- two copies cannot both pass it; otherwise the save is refused in the windows' sentence,
-- nothing written here, and the return value is 1. @NewVersion is the number the bill now has.
-- The move stamps the number with the caller's transaction: the save's own writes after it, in
-- that transaction, move it no further (a window still reads it again after them). Nor does a
-- move without @Version (a procedure's, called in the save) in a transaction that moved it.
CREATE PROCEDURE sp_VELK_MoveBillVersion
    @IDNum varchar(10),
    @Version bigint = NULL,
    @NewVersion bigint = NULL OUTPUT
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Moved int
    DECLARE @Message varchar(600)
    IF @IDNum IS NULL RETURN 0
    IF @Version IS NULL AND EXISTS (SELECT 1 FROM tbVelkBillVersion WHERE IDNum = @IDNum AND TranStamp = CURRENT_TRANSACTION_ID())
    BEGIN
        SELECT @NewVersion = Version FROM tbVelkBillVersion WHERE IDNum = @IDNum
        RETURN 0
    END
    UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
    WHERE IDNum = @IDNum AND (@Version IS NULL OR Version = @Version)
    SET @Moved = @@ROWCOUNT
    -- The bill's first number is looked for under a key-range lock held to the end of the
    -- transaction: a second copy taking it at the same time waits here, then finds it taken
    -- (and is refused with the sentence) instead of inserting it twice.
    IF @Moved = 0 AND IsNull(@Version, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = @IDNum)
    BEGIN
        INSERT INTO tbVelkBillVersion (IDNum, Version, TranStamp) VALUES (@IDNum, 1, CURRENT_TRANSACTION_ID())
        SET @Moved = 1
    END
    ELSE IF @Moved = 0 AND @Version IS NULL
    BEGIN
        -- Another copy's first move took it meanwhile: an unchecked move comes after it.
        UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID() WHERE IDNum = @IDNum
        SET @Moved = @@ROWCOUNT
    END
    IF @Moved = 0
    BEGIN
        SET @Message = 'Another user has changed this bill since this window was opened: nothing was saved.'
                       + Char(13) + Char(10) + 'Please close the window and open it again.'
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    SELECT @NewVersion = Version FROM tbVelkBillVersion WHERE IDNum = @IDNum
    RETURN 0
END
