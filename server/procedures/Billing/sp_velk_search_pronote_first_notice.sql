-- The first notice on the promissory note of an admission.
CREATE PROCEDURE sp_velk_search_pronote_first_notice
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkProNoteFirstNotice WHERE IDNum = @IDNum
END
