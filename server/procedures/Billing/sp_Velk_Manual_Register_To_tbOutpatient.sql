-- Registers an out-patient visit by hand. A receivable row the visit already has names the
-- same account.
CREATE PROCEDURE sp_Velk_Manual_Register_To_tbOutpatient
    @HospNum varchar(8),
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @AdmDate datetime,
    @DcrDate datetime
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate)
    VALUES (@IDNum, @HospNum, @AccountNum, @AdmDate, @DcrDate)
    UPDATE tbVelkMaster SET AccountNum = @AccountNum WHERE IDNum = @IDNum
END
