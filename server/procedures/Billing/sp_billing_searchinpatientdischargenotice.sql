-- An in-patient's discharge notice.
CREATE PROCEDURE sp_billing_searchinpatientdischargenotice
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, NoticeDate, Nurse, BillingClerk, Status FROM Station..tbNurseDischargeNotice WHERE IDNum = @IDNum
END
