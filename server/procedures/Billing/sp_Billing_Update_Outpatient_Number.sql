-- Consolidates an out-patient visit into an admission.
CREATE PROCEDURE sp_Billing_Update_Outpatient_Number
    @IDNum varchar(10),
    @OPDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbOutPatient SET AdmNum = @IDNum WHERE IDNum = @OPDNum
END
