-- Moves an admission's receivable to one paying account: on its receivable rows and on the
-- admission or visit itself, so that the windows and the readers name the same account.
CREATE PROCEDURE sp_Velk_Update_All_Receivable_Accounts
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkReceivable SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    UPDATE tbVelkMaster SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbPatient SET AccountNum = @AccountNum WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbOutPatient SET AccountNum = @AccountNum WHERE IDNum = @IDNum
END
