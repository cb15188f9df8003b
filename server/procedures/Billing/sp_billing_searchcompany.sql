-- Company accounts. Search type 1: the account with that number; 2: the account with that
-- name; 3: the accounts whose name or number begins with the text (all of them for an
-- empty text), by name. The name comes first and the number second, as the pick lists show
-- them; then the address in its parts (the whole address when it was kept in one piece).
-- A patient's own account is coded with the hospital number: search type 1 with a number
-- that no company has answers the patient's name and address in the same columns.
CREATE PROCEDURE sp_billing_searchcompany
    @SearchCriterion varchar(100),
    @SearchType smallint
AS
BEGIN
    SET NOCOUNT ON
    IF @SearchType = 1 AND NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany WHERE AccountNum = @SearchCriterion)
        SELECT LTrim(RTrim(IsNull(LastName, '') + ', ' + IsNull(FirstName, '') + ' ' + IsNull(MiddleName, ''))) AS Company,
            HospNum AS AccountNum, HouseStreet AS Housestreet, Barangay, ZipCode
        FROM Patient_Data..tbMaster
        WHERE HospNum = @SearchCriterion
    ELSE
        SELECT Company, AccountNum, IsNull(HouseStreet, Address) AS Housestreet, Barangay, ZipCode
        FROM Build_File..tbCoCompany
        WHERE (@SearchType = 1 AND AccountNum = @SearchCriterion)
            OR (@SearchType = 2 AND Company = @SearchCriterion)
            OR (@SearchType = 3 AND (Company LIKE @SearchCriterion + '%' OR AccountNum LIKE @SearchCriterion + '%'))
        ORDER BY Company, AccountNum
END
