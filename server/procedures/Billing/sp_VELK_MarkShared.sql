-- Marks an admission's or visit's bill as shared among several accounts when its stored
-- partition names a further account, and unmarks it otherwise: on its receivable row and on the
-- admission or visit itself (what the statement and the account-number update read).
CREATE PROCEDURE sp_VELK_MarkShared
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Multiple int
    SET @Multiple = 0
    SELECT @Multiple = CASE WHEN IsNull(Account1, '') <> '' OR IsNull(Account2, '') <> '' OR IsNull(Account3, '') <> ''
                                 OR IsNull(Account4, '') <> '' OR IsNull(Account5, '') <> '' THEN 1 ELSE 0 END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    UPDATE tbVelkMaster SET isMultiple = @Multiple WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbPatient SET isMultiple = @Multiple WHERE IDNum = @IDNum
    UPDATE Patient_Data..tbOutPatient SET isMultiple = @Multiple WHERE IDNum = @IDNum
END
