-- The bill footer of an out-patient visit.
CREATE PROCEDURE sp_billing_search_outpatient_bill_footer
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbBillBillFooter WHERE IDNum = @IDNum AND PatientType = 'O'
END
