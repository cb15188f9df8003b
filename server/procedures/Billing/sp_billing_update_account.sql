-- Sets an admission's paying account; flag 2 an out-patient visit, 1 an in-patient admission.
-- Its receivable row, where it has one, names the same account.
CREATE PROCEDURE sp_billing_update_account
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Flag = '2'
        UPDATE Patient_Data..tbOutPatient SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    ELSE
        UPDATE Patient_Data..tbPatient SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    UPDATE tbVelkMaster SET AccountNum = @AccountNum WHERE IDNum = @IDNum
END
