-- Adds a company account under the company number given.
CREATE PROCEDURE sp_Bui_Insert_Company
    @AccountNum varchar(20),
    @Company varchar(100),
    @HouseStreet varchar(100),
    @Barangay varchar(100),
    @ZipCode varchar(10),
    @Status varchar(1),
    @BusinessClassID varchar(10),
    @Phone varchar(30),
    @TIN varchar(30),
    @VAT varchar(30),
    @Fax varchar(30),
    @CompanyID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO Build_File..tbCoCompany (AccountNum, Company, HouseStreet, Barangay, ZipCode, Status, BusinessClassID, Phone, TIN, VAT, Fax, CompanyID)
    VALUES (@AccountNum, @Company, @HouseStreet, @Barangay, @ZipCode, @Status, @BusinessClassID, @Phone, @TIN, @VAT, @Fax, @CompanyID)
END
