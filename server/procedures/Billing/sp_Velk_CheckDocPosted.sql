-- Whether the disbursement report of a period, transaction type and class has been posted,
-- and by whom and when. A report counts as posted only while nothing of it is left to pay
-- out: after one doctor's posting, or the bank copy alone, the other doctors' fees of the
-- period can still be posted. The user asking does not matter.
CREATE PROCEDURE sp_Velk_CheckDocPosted
    @StartDate varchar(10),
    @EndDate varchar(10),
    @UserID varchar(20),
    @TransType varchar(2),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @End datetime
    SET @Start = Convert(datetime, @StartDate)
    SET @End = Convert(datetime, @EndDate)
    SELECT UserId, DatePosted
    FROM tbVelkPostedDoctorsReport
    WHERE StartDate = @Start AND EndDate = @End AND TransType = @TransType AND ClassCode = @ClassLetter
      AND NOT EXISTS (SELECT 1 FROM tbVelkDoctorsFeeCollected
                      WHERE TransDate >= @Start AND TransDate < DateAdd(day, 1, @End)
                        AND ClassCode = @ClassLetter AND PostedDate IS NULL
                        AND dbo.fn_Velk_FeeOfDisbursement(TransType, @TransType) = 1)
END
