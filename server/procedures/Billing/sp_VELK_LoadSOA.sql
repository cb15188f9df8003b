-- Loads an admission's or visit's summary for the summarized statements, HMO charges taken
-- off; @ExecutivePlan 'Y' for the executive plan.
-- The second argument is always empty; @Complete 'Y' takes every line to the receivable,
-- 'N' the confinement period.
CREATE PROCEDURE sp_VELK_LoadSOA
    @IDNum varchar(10),
    @Blank varchar(10),
    @Complete varchar(1),
    @UserID varchar(20),
    @ExecutivePlan varchar(1) = 'N'
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_VELK_FillSOASummary @IDNum, @Complete, @UserID, 1, 0, @ExecutivePlan
END
