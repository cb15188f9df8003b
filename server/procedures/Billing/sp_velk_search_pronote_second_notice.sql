-- The second notice on the promissory note of an admission.
CREATE PROCEDURE sp_velk_search_pronote_second_notice
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkProNoteSecondNotice WHERE IDNum = @IDNum
END
