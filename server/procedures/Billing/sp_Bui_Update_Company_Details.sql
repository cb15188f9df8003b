-- Rewrites a company account's details.
CREATE PROCEDURE sp_Bui_Update_Company_Details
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
    @Fax varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Build_File..tbCoCompany SET
        Company = @Company,
        HouseStreet = @HouseStreet,
        Barangay = @Barangay,
        ZipCode = @ZipCode,
        Status = @Status,
        BusinessClassID = @BusinessClassID,
        Phone = @Phone,
        TIN = @TIN,
        VAT = @VAT,
        Fax = @Fax
    WHERE AccountNum = @AccountNum
END
