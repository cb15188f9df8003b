-- Rewrites the first notice on the promissory note of an admission.
CREATE PROCEDURE sp_velk_update_pronote_first_notice
    @Address1 varchar(200),
    @Address2 varchar(200),
    @IDNum varchar(10),
    @Amount money,
    @Confinement varchar(200),
    @DueDate varchar(200),
    @NoticeDate varchar(200),
    @PatientName varchar(200),
    @PayeeName varchar(200),
    @Settlement varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkProNoteFirstNotice SET
        Address1 = @Address1,
        Address2 = @Address2,
        Amount = @Amount,
        Confinement = @Confinement,
        DueDate = @DueDate,
        NoticeDate = @NoticeDate,
        PatientName = @PatientName,
        PayeeName = @PayeeName,
        Settlement = @Settlement
    WHERE IDNum = @IDNum
END
