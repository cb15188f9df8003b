-- The chattel mortgage of an admission.
CREATE PROCEDURE sp_Velk_Search_Chattel
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkChattel WHERE IDNum = @IDNum
END
