-- Stores the second notice on the promissory note of an admission.
CREATE PROCEDURE sp_velk_insert_pronote_second_notice
    @IDNum varchar(10),
    @Address1 varchar(200),
    @Address2 varchar(200),
    @TotalOutstanding money,
    @AsOfDate varchar(200),
    @Confinement varchar(200),
    @DateRange varchar(200),
    @DueDate varchar(200),
    @Interest varchar(200),
    @NoticeDate varchar(200),
    @OutstandingAccount varchar(200),
    @OutstandingAccountAsOf varchar(200),
    @PatientName varchar(200),
    @PayeeName varchar(200),
    @TotalOutstandingAccount varchar(200),
    @TotalOutstandingAccountAsOf varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkProNoteSecondNotice (IDNum, Address1, Address2, TotalOutstanding, AsOfDate, Confinement, DateRange, DueDate, Interest, NoticeDate, OutstandingAccount, OutstandingAccountAsOf, PatientName, PayeeName, TotalOutstandingAccount, TotalOutstandingAccountAsOf)
    VALUES (@IDNum, @Address1, @Address2, @TotalOutstanding, @AsOfDate, @Confinement, @DateRange, @DueDate, @Interest, @NoticeDate, @OutstandingAccount, @OutstandingAccountAsOf, @PatientName, @PayeeName, @TotalOutstandingAccount, @TotalOutstandingAccountAsOf)
END
