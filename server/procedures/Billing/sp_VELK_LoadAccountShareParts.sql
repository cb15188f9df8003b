-- What one paying account may still be paid on an admission's or visit's bill, part by part,
-- and what one official receipt paid on each part (sp_VELK_FillAccountShareParts): the
-- hospital bill ("H"), the doctors' fees ("F") and each doctor's fee ("D", by DoctorID).
CREATE PROCEDURE sp_VELK_LoadAccountShareParts
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #ShareParts (Part varchar(1), DoctorID varchar(20), Owed money, Paid money, Share money)
    EXEC sp_VELK_FillAccountShareParts @IDNum, @AccountNum, @RefNum
    SELECT Part, DoctorID, Owed, Paid, Share FROM #ShareParts ORDER BY Part DESC, DoctorID
END
