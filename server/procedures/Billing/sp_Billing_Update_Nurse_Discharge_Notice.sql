-- Answers a nurses' discharge notice.
CREATE PROCEDURE sp_Billing_Update_Nurse_Discharge_Notice
    @IDNum varchar(10),
    @BillingClerk varchar(20),
    @Status varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Station..tbNurseDischargeNotice SET BillingClerk = @BillingClerk, Status = @Status WHERE IDNum = @IDNum
END
