-- Sets an admission's watcher rate.
CREATE PROCEDURE sp_Billing_Update_WatcherRate
    @IDNum varchar(10),
    @WatcherRate money
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbPatient SET WatcherRate = @WatcherRate WHERE IDNum = @IDNum
END
