-- Adds one of the collectors, or replaces the one of that code.
CREATE PROCEDURE sp_VELK_UpdateCollectors
    @Code varchar(10),
    @Name varchar(100),
    @ShortName varchar(100),
    @Status varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbCashCollector WHERE CollectorID = @Code)
        UPDATE tbCashCollector SET Name = @Name, ShortName = @ShortName, Status = @Status WHERE CollectorID = @Code
    ELSE
        INSERT INTO tbCashCollector (CollectorID, Name, ShortName, Status) VALUES (@Code, @Name, @ShortName, @Status)
END
