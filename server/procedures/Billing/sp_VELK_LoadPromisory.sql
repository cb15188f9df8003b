-- The promissory note of an admission, every stored column; no row when it has none.
CREATE PROCEDURE sp_VELK_LoadPromisory
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkPromisory WHERE IDNum = @IDNum
END
