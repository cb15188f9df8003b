-- Recalls a discharged patient: 1 an in-patient at the receivable office, 3 at billing, 2 an out-patient.
CREATE PROCEDURE sp_billing_recall_patient
    @IDNum varchar(10),
    @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Flag = '1'
        UPDATE Patient_Data..tbPatient SET ARDate = NULL WHERE IDNum = @IDNum
    ELSE IF @Flag = '3'
        UPDATE Patient_Data..tbPatient SET DcrDate = NULL, BillingDate = NULL WHERE IDNum = @IDNum
    ELSE IF @Flag = '2'
        UPDATE Patient_Data..tbOutPatient SET DcrDate = NULL, BillingDate = NULL WHERE IDNum = @IDNum
END
