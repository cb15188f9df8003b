-- Rewrites the absconded letter of an admission.
CREATE PROCEDURE sp_velk_update_absconded_letter
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @PayWithin int
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkAbscondedLetter SET
        PayeeName = @PayeeName,
        Address1 = @Address1,
        Address2 = @Address2,
        PayWithin = @PayWithin
    WHERE IDNum = @IDNum
END
