-- The reminder stamps of a receivable: when its first collection notice (or reminder
-- letter) and its second went out; null when not yet. No row for an admission that is not
-- a receivable.
CREATE PROCEDURE sp_VELK_SearchReminderDate
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT FirstReminderDate, SecondReminderdate FROM tbVelkMaster WHERE IDNum = @IDNum
END
