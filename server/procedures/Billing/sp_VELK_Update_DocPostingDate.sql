-- Marks a doctor's check fees on an admission as paid out on the posting date: those received
-- on the given day (the listed row's date), or without it those received by the posting date.
CREATE PROCEDURE sp_VELK_Update_DocPostingDate
    @DoctorID varchar(10),
    @IDNum varchar(10),
    @PostingDate varchar(10),
    @ReceivedDate varchar(10) = NULL
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_StampFeePosting @DoctorID, @IDNum, @PostingDate, 'CH', @ReceivedDate
END
