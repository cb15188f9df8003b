-- Stamps a receivable with the server's date: "A" after the first collection notice or the
-- reminder letter, "B" after the second notice. Another code stamps nothing.
CREATE PROCEDURE sp_VELK_UpdateReminderDate
    @IDNum varchar(10),
    @Stamp varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Stamp = 'A'
        UPDATE tbVelkMaster SET FirstReminderDate = GetDate() WHERE IDNum = @IDNum
    ELSE IF @Stamp = 'B'
        UPDATE tbVelkMaster SET SecondReminderdate = GetDate() WHERE IDNum = @IDNum
END
