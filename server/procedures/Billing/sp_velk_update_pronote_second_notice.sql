-- Rewrites the second notice on the promissory note of an admission.
CREATE PROCEDURE sp_velk_update_pronote_second_notice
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
    UPDATE tbVelkProNoteSecondNotice SET
        Address1 = @Address1,
        Address2 = @Address2,
        TotalOutstanding = @TotalOutstanding,
        AsOfDate = @AsOfDate,
        Confinement = @Confinement,
        DateRange = @DateRange,
        DueDate = @DueDate,
        Interest = @Interest,
        NoticeDate = @NoticeDate,
        OutstandingAccount = @OutstandingAccount,
        OutstandingAccountAsOf = @OutstandingAccountAsOf,
        PatientName = @PatientName,
        PayeeName = @PayeeName,
        TotalOutstandingAccount = @TotalOutstandingAccount,
        TotalOutstandingAccountAsOf = @TotalOutstandingAccountAsOf
    WHERE IDNum = @IDNum
END
