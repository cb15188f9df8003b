-- The promissory note of an admission.
CREATE PROCEDURE sp_velk_search_promissory_note
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkPromisory WHERE IDNum = @IDNum
END
