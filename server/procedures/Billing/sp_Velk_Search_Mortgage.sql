-- The real-estate mortgage of an admission.
CREATE PROCEDURE sp_Velk_Search_Mortgage
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkMortgage WHERE IDNum = @IDNum
END
