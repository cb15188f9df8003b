-- Sets an admission's credit limit.
CREATE PROCEDURE sp_billing_update_creditlimit
    @IDNum varchar(10),
    @CreditLimit money
AS
BEGIN
    SET NOCOUNT ON
    -- The bill's change number moves with the write: a window that read the bill before it sees it changed.
    EXEC sp_VELK_MoveBillVersion @IDNum
    UPDATE Patient_Data..tbPatient SET CreditLine = @CreditLimit WHERE IDNum = @IDNum
END
