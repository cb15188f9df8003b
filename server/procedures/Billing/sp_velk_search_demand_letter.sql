-- The demand letter of an admission.
CREATE PROCEDURE sp_velk_search_demand_letter
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbVelkDemandLetter WHERE IDNum = @IDNum
END
