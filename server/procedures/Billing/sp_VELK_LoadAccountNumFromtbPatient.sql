-- The paying account of an in-patient admission with the account's name ("PERSONAL" for
-- an account without a row in the accounts file, such as the patient's own).
CREATE PROCEDURE sp_VELK_LoadAccountNumFromtbPatient
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(p.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company
    FROM Patient_Data..tbPatient p
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = p.AccountNum
    WHERE p.IDNum = @IDNum
END
