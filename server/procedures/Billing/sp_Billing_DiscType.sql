-- The discount types for a type list: the code, " -", a blank and the name (the lists take
-- the first two characters as the code and the text after the fourth as the name).
-- @SearchType '3' lists every type; '1' the type of the code given, '2' the types whose
-- name begins with the text given.
CREATE PROCEDURE sp_Billing_DiscType
    @SearchType varchar(1),
    @SearchText varchar(50)
AS
BEGIN
    SET NOCOUNT ON
    SELECT DiscountCode + '- ' + IsNull(DiscountName, '') AS DiscountType, DiscountCode, DiscountName
    FROM Build_File..tbCoDiscountType
    WHERE @SearchType = '3'
        OR (@SearchType = '1' AND DiscountCode = @SearchText)
        OR (@SearchType = '2' AND DiscountName LIKE @SearchText + '%')
    ORDER BY IsNull(SortOrder, 0), DiscountCode
END
