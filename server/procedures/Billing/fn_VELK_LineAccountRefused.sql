-- 1 when a line of a bill may not name the account @AccountNum, else 0: the rule every writer
-- of an account's money is held to (sp_VELK_CheckLinesAccounts words the refusal). A line that
-- is an account's own money (a payment, a tax withheld from it, a fee payment, a refund given
-- back, a deposit moved: its kind's Paid), or a discount granted with such money, names only an
-- account of the bill: its primary account (fn_VELK_BillPrimaryAccount) or a further account of
-- its partition. A line naming no account, any other line, and a line of a bill on file nowhere
-- are never refused. One RETURN, so that a writer asks it in one statement of its own and calls
-- the procedure only to refuse. The bill's accounts are looked at before the line's kind:
-- nearly every line names one of them, and the kind then need not be worked out.
CREATE FUNCTION fn_VELK_LineAccountRefused (@IDNum varchar(10), @AccountNum varchar(20), @RevenueID varchar(5), @DrCr varchar(1),
    @ItemID varchar(20), @Lgrp varchar(1))
RETURNS int
AS
BEGIN
    RETURN CASE
        WHEN LTrim(RTrim(IsNull(@AccountNum, ''))) = '' THEN 0
        WHEN IsNull(NullIf(dbo.fn_VELK_BillPrimaryAccount(@IDNum), ''), LTrim(RTrim(@AccountNum))) = LTrim(RTrim(@AccountNum)) THEN 0
        WHEN EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster
                     WHERE IDNum = @IDNum AND LTrim(RTrim(@AccountNum)) IN (LTrim(RTrim(IsNull(Account1, ''))), LTrim(RTrim(IsNull(Account2, ''))),
                         LTrim(RTrim(IsNull(Account3, ''))), LTrim(RTrim(IsNull(Account4, ''))), LTrim(RTrim(IsNull(Account5, ''))))) THEN 0
        WHEN NOT EXISTS (SELECT 1 FROM tbVelkLineKind k WHERE k.KindNo = dbo.fn_VELK_LineKind(@RevenueID, @DrCr, @ItemID, @Lgrp)
                         AND (k.Paid = 1 OR k.LineKind IN ('DISCOUNT', 'FEEDISCOUNT'))) THEN 0
        ELSE 1 END
END
