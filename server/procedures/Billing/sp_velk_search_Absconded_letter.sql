-- The absconded letter of an admission.
CREATE PROCEDURE sp_velk_search_Absconded_letter
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkAbscondedLetter WHERE IDNum = @IDNum
END
