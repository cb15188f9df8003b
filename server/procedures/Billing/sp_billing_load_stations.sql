-- The nursing stations.
CREATE PROCEDURE sp_billing_load_stations
AS
BEGIN
    SET NOCOUNT ON
    SELECT StationID, Station FROM Build_File..tbCoStation ORDER BY Station
END
