-- The companies of the accounts file. @Kind "1": every company for the list, by name: a
-- key column, the name, the code, the business class and the status. "2": the whole record
-- of the company with the code @Code, with its business class's and province's names.
CREATE PROCEDURE sp_bui_search_company
    @Code varchar(20),
    @Kind varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @Kind = '1'
        SELECT c.AccountNum AS CompanyKey, IsNull(c.Company, '') AS Company, c.AccountNum AS Code,
            IsNull(b.BusinessClass, '') AS BusinessClass, IsNull(c.Status, '') AS Status
        FROM tbCoCompany c
        LEFT JOIN tbCoBusinessClass b ON b.Code = c.BusinessClassID
        ORDER BY IsNull(c.Company, ''), c.AccountNum
    ELSE
        SELECT c.AccountNum, c.Company, c.BusinessClassID AS Class, b.BusinessClass AS Description, c.Housestreet, c.Barangay,
            c.ZipCode, z.Province, c.TIN, c.VAT, c.Phone, c.Fax, c.CardCode, c.EmployeeID, c.ContactPerson, c.Position,
            c.Officer, c.CreditLimit, c.CompanyDiscount, c.Status
        FROM tbCoCompany c
        LEFT JOIN tbCoBusinessClass b ON b.Code = c.BusinessClassID
        LEFT JOIN tbcoAddress z ON z.ZipCode = c.ZipCode
        WHERE c.AccountNum = @Code
END
