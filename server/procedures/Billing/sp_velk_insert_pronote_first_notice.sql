-- Stores the first notice on the promissory note of an admission.
CREATE PROCEDURE sp_velk_insert_pronote_first_notice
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
    INSERT INTO tbVelkProNoteFirstNotice (Address1, Address2, IDNum, Amount, Confinement, DueDate, NoticeDate, PatientName, PayeeName, Settlement)
    VALUES (@Address1, @Address2, @IDNum, @Amount, @Confinement, @DueDate, @NoticeDate, @PatientName, @PayeeName, @Settlement)
END
