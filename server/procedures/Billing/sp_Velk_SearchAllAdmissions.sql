-- Receivable admissions by admission or hospital number.
CREATE PROCEDURE sp_Velk_SearchAllAdmissions
    @Criterion1 varchar(20),
    @Criterion2 varchar(20),
    @TableType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, AccountNum, AdmDate, DcrDate FROM tbVelkMaster WHERE IDNum = @Criterion1 OR HospNum = @Criterion1 ORDER BY IDNum
END
