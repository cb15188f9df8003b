-- Loads an admission's or visit's summary for the block statements, HMO charges taken off.
-- The second argument is always empty; @Complete 'Y' takes every line to the receivable,
-- 'N' the confinement period.
CREATE PROCEDURE sp_VELK_LoadSOA_Ver2
    @IDNum varchar(10),
    @Blank varchar(10),
    @Complete varchar(1),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_VELK_FillSOASummary @IDNum, @Complete, @UserID, 1, 0, 'N'
END
