-- Advances the transaction reference counter; the caller reads it afterwards, inside the
-- same transaction. An empty counter table starts at 1.
CREATE PROCEDURE sp_VELK_GetNewRefNum
AS
BEGIN
    SET NOCOUNT ON
    IF NOT EXISTS (SELECT 1 FROM tbVELKLastRefNum)
        INSERT INTO tbVELKLastRefNum (RefNum) VALUES (0)
    UPDATE tbVELKLastRefNum SET RefNum = IsNull(RefNum, 0) + 1
END
