-- The section heads of the credit and collection office, by code: code, name, title and
-- status ("Y" active) first.
CREATE PROCEDURE sp_Velk_LoadSectionHeads
AS
BEGIN
    SET NOCOUNT ON
    SELECT Code AS Code, Name, Title, Status FROM Build_File..tbCoSectionHead ORDER BY Code
END
