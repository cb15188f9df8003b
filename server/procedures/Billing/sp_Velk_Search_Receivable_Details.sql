-- An admission's receivable detail lines under one account.
CREATE PROCEDURE sp_Velk_Search_Receivable_Details
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @TableType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkReceivableDetails WHERE IDNum = @IDNum AND AccountNum = @AccountNum ORDER BY LineID
END
