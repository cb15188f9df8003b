-- Stores a co-maker of the co-maker file. The code "NEW" adds one under the next free code
-- ("CM" and four digits, one above the highest such code); any other code replaces that
-- co-maker's details.
CREATE PROCEDURE sp_Velk_Save_CoMaker
    @Code varchar(10),
    @LastName varchar(50),
    @FirstName varchar(50),
    @MiddleName varchar(50),
    @Street varchar(100),
    @ZipCode varchar(10),
    @TelNo varchar(30),
    @UserID varchar(20),
    @Relationship varchar(50),
    @EmployerName varchar(100),
    @EmployerAddress varchar(200),
    @EmployerTelNo varchar(30)
AS
BEGIN
    SET NOCOUNT ON
    IF @Code = 'NEW'
    BEGIN
        DECLARE @Next int
        SELECT @Next = IsNull(Max(CASE WHEN SubString(Code, 3, 8) NOT LIKE '%[^0-9]%'
                                       THEN Convert(int, SubString(Code, 3, 8)) ELSE 0 END), 0) + 1
        FROM tbVelkCoMaker
        WHERE Code LIKE 'CM[0-9]%'
        INSERT INTO tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, UserID, Relationship,
            EmployerName, EmployerAddress, EmployerTelNo)
        VALUES ('CM' + Right('0000' + Convert(varchar(8), @Next), 4), @LastName, @FirstName, @MiddleName, @Street, @ZipCode,
            @TelNo, @UserID, @Relationship, @EmployerName, @EmployerAddress, @EmployerTelNo)
    END
    ELSE
        UPDATE tbVelkCoMaker SET LastName = @LastName, FirstName = @FirstName, MiddleName = @MiddleName, Street = @Street,
            ZipCode = @ZipCode, TelNo = @TelNo, UserID = @UserID, Relationship = @Relationship, EmployerName = @EmployerName,
            EmployerAddress = @EmployerAddress, EmployerTelNo = @EmployerTelNo
        WHERE Code = @Code
END
