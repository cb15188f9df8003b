-- Sets a patient's blocklist status ("B" blocklisted).
CREATE PROCEDURE sp_Velk_BlockList_Status
    @HospNum varchar(8),
    @Status varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbMaster SET PatientStatus = @Status WHERE HospNum = @HospNum
END
