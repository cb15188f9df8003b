-- The accounts that hold money of their own on an admission's or visit's bill, with what their
-- money took off the hospital bill and the doctors' fees (sp_VELK_FillOwnMoney): the windows
-- that divide a bill keep an account in its partition by the same rule as the server does.
CREATE PROCEDURE sp_VELK_LoadOwnMoney
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #OwnMoney (AccountNum varchar(20), Hospital money, Fee money)
    EXEC sp_VELK_FillOwnMoney @IDNum
    SELECT AccountNum, Hospital, Fee FROM #OwnMoney ORDER BY AccountNum
    DROP TABLE #OwnMoney
END
