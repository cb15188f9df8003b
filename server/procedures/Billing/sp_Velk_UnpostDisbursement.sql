-- Takes back the posted disbursement report of a period, transaction type and class: its
-- record goes, the fees of the period it filed are open again (fees the posting stamped but
-- did not file as well), and the document's headers are brought in line with what is left
-- filed under it (nothing, unless another period with the same end was posted too).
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
    DECLARE @KeepUser varchar(20)
    SET @Start = Convert(datetime, @StartDate)
    SET @End = Convert(datetime, @EndDate)
    -- The document number the posting filed the report under.
    SET @DocNumber = dbo.fn_Velk_DisbursementDocNumber(@End, @TransType, @ClassLetter)

    DELETE FROM tbVelkPostedDoctorsReport
    WHERE StartDate = @Start AND EndDate = @End AND TransType = @TransType AND ClassCode = @ClassLetter

    UPDATE tbVelkDoctorsFeeCollected SET PostedDate = NULL, DocNumber = NULL
    WHERE TransDate >= @Start AND TransDate < DateAdd(day, 1, @End) AND ClassCode = @ClassLetter
      AND (DocNumber = @DocNumber
           OR (PostedDate IS NOT NULL AND DocNumber IS NULL AND dbo.fn_Velk_FeeOfDisbursement(TransType, @TransType) = 1))

    SET @KeepUser = NULL
    EXEC sp_Velk_RefileDisbHeaders @DocNumber, @End, @KeepUser
END
