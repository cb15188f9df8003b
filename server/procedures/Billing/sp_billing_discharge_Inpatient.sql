-- Discharges an in-patient; flag 1 also marks the receivable date.
CREATE PROCEDURE sp_billing_discharge_Inpatient
    @IDNum varchar(10),
    @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbPatient SET DcrDate = GETDATE() WHERE IDNum = @IDNum
    IF @Flag = '1'
        UPDATE Patient_Data..tbPatient SET ARDate = GETDATE() WHERE IDNum = @IDNum
END
