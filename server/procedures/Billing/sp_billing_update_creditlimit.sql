-- Sets an admission's credit limit.
CREATE PROCEDURE sp_billing_update_creditlimit
    @IDNum varchar(10),
    @CreditLimit money
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbPatient SET CreditLine = @CreditLimit WHERE IDNum = @IDNum
END
