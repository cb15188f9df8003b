-- A person's confinements that are receivables.
CREATE PROCEDURE sp_velk_show_list_of_confinements
    @HospNum varchar(8)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, AccountNum, AdmDate, DcrDate FROM tbVelkMaster WHERE HospNum = @HospNum ORDER BY AdmDate
END
