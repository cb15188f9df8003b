-- Records the hospital's officials.
CREATE PROCEDURE sp_Billing_Insert_Hospital_Officials
    @Owner varchar(100),
    @OIC varchar(100),
    @Accountant varchar(100),
    @ARHead varchar(100),
    @Attorney varchar(100)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillHospitalOfficials (Owner, OIC, Accountant, ARHead, Attorney)
    VALUES (@Owner, @OIC, @Accountant, @ARHead, @Attorney)
END
