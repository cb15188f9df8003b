-- An admission's receivables under accounts other than the one named.
CREATE PROCEDURE sp_Velk_Search_Other_Receivable_Accounts
    @IDNum varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, AccountNum, Amount FROM tbVelkReceivable WHERE IDNum = @IDNum AND AccountNum <> @AccountNum ORDER BY AccountNum
END
