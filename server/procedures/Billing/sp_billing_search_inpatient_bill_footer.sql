-- The bill footer of an in-patient admission.
CREATE PROCEDURE sp_billing_search_inpatient_bill_footer
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbBillBillFooter WHERE IDNum = @IDNum AND PatientType = 'I'
END
