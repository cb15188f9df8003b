-- The highest company number given so far (empty when none was).
CREATE PROCEDURE sp_Bui_Find_Company_Last_Number
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(Max(CompanyID), '') AS LastCompanyID FROM tbCoCompany
END
