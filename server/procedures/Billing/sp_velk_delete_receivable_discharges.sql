-- Clears a user's list of discharged receivables.
CREATE PROCEDURE sp_velk_delete_receivable_discharges
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkReceivableDischarges WHERE UserID = @UserID
END
