-- Records (or replaces) the posting date of the professional fees paid from a receipt; an
-- empty date is stored as none.
CREATE PROCEDURE sp_Velk_InsertARTransdate
    @RefNum varchar(20),
    @TransDate varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @dTrans datetime
    SET @dTrans = NullIf(LTrim(RTrim(IsNull(@TransDate, ''))), '')
    IF EXISTS (SELECT 1 FROM tbVELKARTransdate WHERE RefNum = @RefNum)
        UPDATE tbVELKARTransdate SET TransDate = @dTrans WHERE RefNum = @RefNum
    ELSE
        INSERT INTO tbVELKARTransdate (RefNum, TransDate) VALUES (@RefNum, @dTrans)
END
