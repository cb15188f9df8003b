-- The hospital's officials who sign the documents.
CREATE PROCEDURE sp_Billing_Search_Hospital_Officials
AS
BEGIN
    SET NOCOUNT ON
    SELECT Owner, OIC, Accountant, ARHead, Attorney FROM tbBillHospitalOfficials
END
