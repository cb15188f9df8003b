-- Refuses the lines a writer is about to write, all of them at once, when one of them is an
-- account's own money (its kind's Paid: a payment, a tax withheld from it, a fee payment, a
-- refund given back, a deposit moved) or a discount granted with such money, and names an
-- account that is not one of its bill's: neither its primary account (the partition's, else the
-- bill's own paying account, the patient's hospital number where it names none:
-- fn_VELK_BillPrimaryAccount) nor a further account of its partition (the rule is
-- fn_VELK_LineAccountRefused's). Such a line would be counted as the primary account's money,
-- and become the named account's only once something brought that account onto the bill: who
-- paid is the payment's, so it is written only in the name of an account of the bill. A line
-- naming no account is the primary account's; a charge is shared by the partition, and a
-- deduction (the medicare insurer's), a return or another adjustment is no one's money and
-- follows the bill, whatever account each names: none is refused, nor a line of a bill on file
-- nowhere.
--   The lines are the caller's #LineAccounts (Seq, IDNum, AccountNum, RevenueID, DrCr, ItemID,
-- Lgrp; Seq unique), each as it will be written. The lines are checked in one statement,
-- whatever their number, and nothing more is read unless one is refused: the first refused line
-- by Seq is named, with its bill and the bill's accounts, the primary first. The return value
-- is 1 when refused, after the error is raised; the caller writes nothing then.
CREATE PROCEDURE sp_VELK_CheckLinesAccounts
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @IDNum varchar(10)
    DECLARE @Account varchar(20)
    DECLARE @Bill varchar(20)
    DECLARE @Accounts varchar(200)
    DECLARE @Message varchar(800)
    DECLARE @Seq int
    -- The first refused line by the one rule, then (only when there is one) its bill and account.
    SELECT @Seq = Min(c.Seq) FROM #LineAccounts c
    WHERE dbo.fn_VELK_LineAccountRefused(c.IDNum, c.AccountNum, c.RevenueID, c.DrCr, c.ItemID, c.Lgrp) = 1
    IF @Seq IS NULL RETURN 0
    SELECT @IDNum = IDNum, @Account = LTrim(RTrim(AccountNum)) FROM #LineAccounts WHERE Seq = @Seq
    SET @Bill = dbo.fn_VELK_BillPrimaryAccount(@IDNum)
    -- The bill's accounts, the primary first, for the sentence.
    SET @Accounts = @Bill
    SELECT @Accounts = @Accounts
        + CASE WHEN LTrim(RTrim(IsNull(Account1, ''))) NOT IN ('', @Bill) THEN ', ' + LTrim(RTrim(Account1)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account2, ''))) NOT IN ('', @Bill) THEN ', ' + LTrim(RTrim(Account2)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account3, ''))) NOT IN ('', @Bill) THEN ', ' + LTrim(RTrim(Account3)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account4, ''))) NOT IN ('', @Bill) THEN ', ' + LTrim(RTrim(Account4)) ELSE '' END
        + CASE WHEN LTrim(RTrim(IsNull(Account5, ''))) NOT IN ('', @Bill) THEN ', ' + LTrim(RTrim(Account5)) ELSE '' END
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    SET @Message = @Account + ' is not an account of bill ' + IsNull(@IDNum, '') + ' (its accounts: ' + @Accounts
                   + '): nothing was saved.' + Char(13) + Char(10)
                   + 'Please post it in the name of one of the bill''s accounts.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
