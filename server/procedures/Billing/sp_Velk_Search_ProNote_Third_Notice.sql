-- The third notice on the promissory note of an admission.
CREATE PROCEDURE sp_Velk_Search_ProNote_Third_Notice
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkProNoteThirdNotice WHERE IDNum = @IDNum
END
