-- Discharges an out-patient visit; flag 1 also marks the receivable date.
CREATE PROCEDURE sp_billing_discharge_outpatient
    @IDNum varchar(10),
    @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbOutPatient SET DcrDate = GETDATE() WHERE IDNum = @IDNum
    IF @Flag = '1'
        UPDATE Patient_Data..tbOutPatient SET ARDate = GETDATE() WHERE IDNum = @IDNum
END
