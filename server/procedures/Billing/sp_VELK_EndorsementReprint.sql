-- Records the endorsement of a transmittal under its key: the number alone, or an account
-- code or series, "-" and the number. The number the key ends with is kept beside it so
-- that the transmittal's record is found by number.
CREATE PROCEDURE sp_VELK_EndorsementReprint
    @EndorsementKey varchar(50)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Number varchar(20)
    IF CharIndex('-', @EndorsementKey) > 0
        SET @Number = Right(@EndorsementKey, CharIndex('-', Reverse(@EndorsementKey)) - 1)
    ELSE
        SET @Number = @EndorsementKey
    INSERT INTO tbEndorsementReprint (EndorsementKey, InvoiceNumber, EndorsementDate)
    VALUES (@EndorsementKey, @Number, GetDate())
END
