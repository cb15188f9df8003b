-- Whether the disbursement report of a period, transaction type and class has been posted,
-- and by whom and when. The user asking does not matter: a report is posted once.
CREATE PROCEDURE sp_Velk_CheckDocPosted
    @StartDate varchar(10),
    @EndDate varchar(10),
    @UserID varchar(20),
    @TransType varchar(2),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT UserId, DatePosted
    FROM tbVelkPostedDoctorsReport
    WHERE StartDate = Convert(datetime, @StartDate) AND EndDate = Convert(datetime, @EndDate)
      AND TransType = @TransType AND ClassCode = @ClassLetter
END
