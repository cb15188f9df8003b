-- Marks a doctor's fees of one kind (CH checks, CD cards) on an admission as paid out on the
-- posting date: those received by that day and not yet paid out.
CREATE PROCEDURE sp_Velk_StampFeePosting
    @DoctorID varchar(10),
    @IDNum varchar(10),
    @PostingDate varchar(10),
    @TransType varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkDoctorsFeeCollected SET PostedDate = Convert(datetime, @PostingDate)
    WHERE DoctorID = @DoctorID AND IDNum = @IDNum AND TransType = @TransType AND PostedDate IS NULL
      AND TransDate < DateAdd(day, 1, Convert(datetime, @PostingDate))
END
