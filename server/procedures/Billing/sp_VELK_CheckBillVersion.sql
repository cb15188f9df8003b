-- Refuses, in the windows' sentence, a save made from a window that read the bill at change
-- number @Version when the bill has moved on since; nothing is written, the number is not
-- moved (a save that writes nothing leaves the bill as it was). The return value is then 1.
CREATE PROCEDURE sp_VELK_CheckBillVersion
    @IDNum varchar(10),
    @Version bigint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Message varchar(600)
    IF @Version IS NULL OR @Version = dbo.fn_VELK_BillVersion(@IDNum) RETURN 0
    SET @Message = 'Another user has changed this bill since this window was opened: nothing was saved.'
                   + Char(13) + Char(10) + 'Please close the window and open it again.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
