-- Takes back the posted disbursement report of a period, transaction type and class: its
-- record and the headers filed under its document number go, and the fees it paid out are
-- open again.
CREATE PROCEDURE sp_Velk_UnpostDisbursement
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
    DECLARE @DocNumber varchar(9)
    SET @Start = Convert(datetime, @StartDate)
    SET @End = Convert(datetime, @EndDate)
    -- The document number the posting filed the report under.
    SET @DocNumber = dbo.fn_Velk_DisbursementDocNumber(@End, @TransType, @ClassLetter)

    DELETE FROM tbVelkPostedDoctorsReport
    WHERE StartDate = @Start AND EndDate = @End AND TransType = @TransType AND ClassCode = @ClassLetter

    DELETE FROM tbbillPostedDisbHeader WHERE DocNumber = @DocNumber

    UPDATE tbVelkDoctorsFeeCollected SET PostedDate = NULL, DocNumber = NULL
    WHERE DocNumber = @DocNumber
       OR (TransDate >= @Start AND TransDate < DateAdd(day, 1, @End) AND ClassCode = @ClassLetter
           AND PostedDate IS NOT NULL AND DocNumber IS NULL
           AND (TransType = CASE @TransType WHEN 'CC' THEN 'CA' ELSE @TransType END OR @TransType IN ('CA', 'AR')))
END
