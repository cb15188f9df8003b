-- Marks a doctor's fees of one kind (CH checks, CD cards) on an admission as paid out on the
-- posting date. Given the day a listed fee was received, exactly the fees of that day are
-- marked, so that a posting pays out what its list showed and nothing received before the
-- listed period; without it, those received by the posting date and not yet paid out.
CREATE PROCEDURE sp_Velk_StampFeePosting
    @DoctorID varchar(10),
    @IDNum varchar(10),
    @PostingDate varchar(10),
    @TransType varchar(2),
    @ReceivedDate varchar(10) = NULL
AS
BEGIN
    SET NOCOUNT ON
    IF IsNull(@ReceivedDate, '') = ''
        UPDATE tbVelkDoctorsFeeCollected SET PostedDate = Convert(datetime, @PostingDate)
        WHERE DoctorID = @DoctorID AND IDNum = @IDNum AND TransType = @TransType AND PostedDate IS NULL
          AND TransDate < DateAdd(day, 1, Convert(datetime, @PostingDate))
    ELSE
        UPDATE tbVelkDoctorsFeeCollected SET PostedDate = Convert(datetime, @PostingDate)
        WHERE DoctorID = @DoctorID AND IDNum = @IDNum AND TransType = @TransType AND PostedDate IS NULL
          AND TransDate >= Convert(datetime, @ReceivedDate) AND TransDate < DateAdd(day, 1, Convert(datetime, @ReceivedDate))
END
