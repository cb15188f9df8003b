-- Clears a user's discharge summary.
CREATE PROCEDURE sp_Velk_Delete_tbVelkDischargesSummary
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkDischargesSummary WHERE UserID = @UserID
END
