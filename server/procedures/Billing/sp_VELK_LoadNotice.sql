-- The stored notice of an admission's collection letter, under the column names the
-- letter of that type reads: "1" and "5" the first notice and the reminder letter, "2" the
-- second notice, "3" the third and final notice, "4" the demand letter.
CREATE PROCEDURE sp_VELK_LoadNotice
    @IDNum varchar(10),
    @NoticeType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF @NoticeType = '2'
        SELECT PayeeName, Address1, Address2, DueDate, InterestFrom AS StartDate, InterestTo AS EndDate, Interest,
            NoticeDate, Amount AS OutstandingAccount, AccountAsOf AS OutstandingAccountAsOf,
            TotalAmount AS TotalOutstandingAccount, TotalAmountAsOf AS TotalOutstandingAccountAsOf
        FROM tbVelkCollectionNotice WHERE IDNum = @IDNum AND NoticeType = @NoticeType
    ELSE IF @NoticeType = '3'
        SELECT PayeeName, Address1, Address2, Amount AS HospitalBill, Interest, InterestFrom AS InterestStartDate,
            InterestTo AS InterestEndDate, TotalAmount AS TotalAccountDue, TotalAmountAsOf AS TotalAccountDueAsOf,
            DueDate, NoticeDate
        FROM tbVelkCollectionNotice WHERE IDNum = @IDNum AND NoticeType = @NoticeType
    ELSE IF @NoticeType = '4'
        SELECT Address1, Address2, IDNum, DueDate, NoticeDate, PayeeName AS Addressee, Settlement
        FROM tbVelkCollectionNotice WHERE IDNum = @IDNum AND NoticeType = @NoticeType
    ELSE
        SELECT Address1, Address2, PayeeName, Amount AS AmountDue, DueDate, NoticeDate, Settlement
        FROM tbVelkCollectionNotice WHERE IDNum = @IDNum AND NoticeType = @NoticeType
END
