-- Clears a user's summary of out-patient services.
CREATE PROCEDURE sp_Velk_Delete_Summary_of_OPD_Services
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkSummaryOfOPDServices WHERE UserID = @UserID
END
