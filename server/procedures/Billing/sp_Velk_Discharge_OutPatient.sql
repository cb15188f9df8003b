-- Discharges one out-patient visit.
CREATE PROCEDURE sp_Velk_Discharge_OutPatient
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbOutPatient SET DcrDate = GETDATE() WHERE IDNum = @IDNum AND DcrDate IS NULL
END
