-- The collectors of the credit and collection office, by code: code, name, short name and
-- status ("Y" active) first.
CREATE PROCEDURE sp_Velk_LoadCollectors
AS
BEGIN
    SET NOCOUNT ON
    SELECT CollectorID AS Code, Name, ShortName, Status FROM tbCashCollector ORDER BY CollectorID
END
