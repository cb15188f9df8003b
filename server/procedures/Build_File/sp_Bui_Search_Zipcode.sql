-- Zip codes of the build file. Search type "1": those whose town and province begin with
-- the two criteria (every one for empty criteria), by town; "2": the zip code of the first
-- criterion.
CREATE PROCEDURE sp_Bui_Search_Zipcode
    @SearchCriterion1 varchar(100),
    @SearchCriterion2 varchar(100),
    @SearchType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT ZipCode, Town, Province
    FROM tbcoAddress
    WHERE (@SearchType = '2' AND ZipCode = @SearchCriterion1)
        OR (@SearchType <> '2' AND IsNull(Town, '') LIKE IsNull(@SearchCriterion1, '') + '%'
            AND IsNull(Province, '') LIKE IsNull(@SearchCriterion2, '') + '%')
    ORDER BY Town, Province, ZipCode
END
