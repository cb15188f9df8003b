-- Sets an admission's billing date.
CREATE PROCEDURE sp_Velk_Update_Billing_Date
    @IDNum varchar(10),
    @BillingDate datetime
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbPatient SET BillingDate = @BillingDate WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbOutPatient SET BillingDate = @BillingDate WHERE IDNum = @IDNum
END
