-- An admission's receivable row under one account.
CREATE PROCEDURE sp_Velk_Search_tbVelkReceivable
    @IDNum varchar(10),
    @HospNum varchar(8),
    @AccountNum varchar(20),
    @TableType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, AccountNum, ARDate, Amount, Invoiced FROM tbVelkReceivable
    WHERE IDNum = @IDNum AND HospNum = @HospNum AND AccountNum = @AccountNum
END
