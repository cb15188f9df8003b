-- Every nurses' discharge notice, the oldest first.
CREATE PROCEDURE sp_billing_load_discharge_notices
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, NoticeDate, Nurse, BillingClerk, Status FROM Station..tbNurseDischargeNotice ORDER BY NoticeDate, IDNum
END
