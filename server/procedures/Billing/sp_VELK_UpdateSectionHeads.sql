-- Adds one of the section heads, or replaces the one of that code.
CREATE PROCEDURE sp_VELK_UpdateSectionHeads
    @Code varchar(10),
    @Name varchar(100),
    @Title varchar(100),
    @Status varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM Build_File..tbCoSectionHead WHERE Code = @Code)
        UPDATE Build_File..tbCoSectionHead SET Name = @Name, Title = @Title, Status = @Status WHERE Code = @Code
    ELSE
        INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES (@Code, @Name, @Title, @Status)
END
