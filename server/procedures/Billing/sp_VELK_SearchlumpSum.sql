-- An official receipt's number and amount.
CREATE PROCEDURE sp_VELK_SearchlumpSum
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT RefNum, Amount FROM tbCashORMaster WHERE RefNum = @RefNum
END
