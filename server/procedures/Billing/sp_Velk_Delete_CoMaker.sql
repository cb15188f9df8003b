-- Removes a co-maker from the co-maker file, unless a stored promissory note names him as
-- maker or co-maker: the note would lose the person who signed it.
CREATE PROCEDURE sp_Velk_Delete_CoMaker
    @Code varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbVelkPromisory WHERE @Code IN (MakerCode, CoMakerCode, CoMaker3, CoMaker4, CoMaker5))
    BEGIN
        RAISERROR('The co-maker signed a stored promissory note and cannot be deleted.', 16, 1)
        RETURN
    END
    DELETE FROM tbVelkCoMaker WHERE Code = @Code
END
