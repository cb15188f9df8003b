-- Moves the bill's change number, in the caller's transaction: every writer of the bill's
-- account, partition, fee moves, splits, HMO marks or guarantee figures calls it with its
-- write. With @Version (the number a window read) the move is made only while the number still
-- stands, in one statement, so two copies cannot both pass it; otherwise the save is refused
-- in the windows' sentence, nothing written here, and the return value is 1. @NewVersion is
-- the number the bill now has.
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
    UPDATE tbVelkBillVersion SET Version = Version + 1
    WHERE IDNum = @IDNum AND (@Version IS NULL OR Version = @Version)
    SET @Moved = @@ROWCOUNT
    IF @Moved = 0 AND IsNull(@Version, 0) = 0 AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion WHERE IDNum = @IDNum)
    BEGIN
        INSERT INTO tbVelkBillVersion (IDNum, Version) VALUES (@IDNum, 1)
        SET @Moved = 1
    END
    IF @Moved = 0
    BEGIN
        SET @Message = 'Another user has changed this bill''s account, partition or HMO items since this window was opened: nothing was saved.'
                       + Char(13) + Char(10) + 'Please close the window and open it again.'
        RAISERROR('%s', 16, 1, @Message)
        RETURN 1
    END
    SELECT @NewVersion = Version FROM tbVelkBillVersion WHERE IDNum = @IDNum
    RETURN 0
END
