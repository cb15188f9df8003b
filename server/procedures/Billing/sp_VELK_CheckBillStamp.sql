-- Refuses a save of an admission's or visit's account or partition made from a window that
-- read the bill before another copy changed it: @Stamp is the bill as the window read it
-- (fn_VELK_BillStamp), and a save over a later change would undo that change unseen. The
-- return value is then 1; nothing is written here. An empty @Stamp (a caller that read
-- nothing) is not compared.
CREATE PROCEDURE sp_VELK_CheckBillStamp
    @IDNum varchar(10),
    @Stamp varchar(8000)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Message varchar(600)
    IF IsNull(@Stamp, '') = '' OR @Stamp = dbo.fn_VELK_BillStamp(@IDNum) RETURN 0
    SET @Message = 'Another user has changed this bill''s account, partition or HMO items since this window was opened: nothing was saved.'
                   + Char(13) + Char(10) + 'Please close the window and open it again.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
