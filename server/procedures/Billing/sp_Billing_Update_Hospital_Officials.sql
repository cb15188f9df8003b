-- Changes the hospital's officials.
CREATE PROCEDURE sp_Billing_Update_Hospital_Officials
    @Owner varchar(100),
    @OIC varchar(100),
    @Accountant varchar(100),
    @ARHead varchar(100),
    @Attorney varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbBillHospitalOfficials SET Owner = @Owner, OIC = @OIC, Accountant = @Accountant, ARHead = @ARHead,
        Attorney = @Attorney
END
