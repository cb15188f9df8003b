-- Refuses a line of a bill that is an account's own money (a payment, a tax withheld from it, a
-- fee payment, a refund given back, a deposit moved: its kind's Paid), or a discount granted with
-- such money, when the account it names is not one of the bill's: neither its primary account
-- (the partition's, else the bill's own paying account, the patient's hospital number where it
-- names none) nor a further account of its partition. Such a line would be counted as the
-- primary account's money, and become the named account's only once something brought that
-- account onto the bill: who paid is the payment's, so it is written only in the name of an
-- account of the bill. A line naming no account is the primary account's; a charge is shared by
-- the partition, and a deduction (the medicare insurer's), a return or another adjustment is no
-- one's money and follows the bill, whatever account each names: none is refused, nor a line of
-- a bill on file nowhere. The return value is 1 when refused, after the error is raised, in a
-- sentence naming the account, the bill and its accounts; the caller writes nothing then.
-- The rule is fn_VELK_LineAccountRefused's: a writer of many lines asks it, and calls this
-- only for a line it refuses.
CREATE PROCEDURE sp_VELK_CheckLineAccount
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @RevenueID varchar(5),
    @DrCr varchar(1),
    @ItemID varchar(20),
    @Lgrp varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    DECLARE @Bill varchar(20)
    DECLARE @Accounts varchar(200)
    DECLARE @Message varchar(800)
    IF dbo.fn_VELK_LineAccountRefused(@IDNum, @AccountNum, @RevenueID, @DrCr, @ItemID, @Lgrp) = 0 RETURN 0
    SET @Account = LTrim(RTrim(@AccountNum))
    SET @Bill = dbo.fn_VELK_BillPrimaryAccount(@IDNum)
    -- The bill's accounts, the primary first, for the sentence.
    SET @Accounts = IsNull(@Bill, '')
    SELECT @Accounts = @Accounts
        + CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) NOT IN ('', IsNull(@Bill, '')) THEN ', ' + LTrim(RTrim(Account1)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account2, ''))) NOT IN ('', IsNull(@Bill, '')) THEN ', ' + LTrim(RTrim(Account2)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account3, ''))) NOT IN ('', IsNull(@Bill, '')) THEN ', ' + LTrim(RTrim(Account3)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account4, ''))) NOT IN ('', IsNull(@Bill, '')) THEN ', ' + LTrim(RTrim(Account4)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account5, ''))) NOT IN ('', IsNull(@Bill, '')) THEN ', ' + LTrim(RTrim(Account5)) ELSE '' END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SET @Message = @Account + ' is not an account of bill ' + IsNull(@IDNum, '') + ' (its accounts: ' + @Accounts
                   + '): nothing was saved.' + Char(13) + Char(10)
                   + 'Please post it in the name of one of the bill''s accounts.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
