-- Refuses the lines a writer is about to write, all of them at once, when one of them is an
-- account's own money (its kind's Paid: a payment, a tax withheld from it, a fee payment, a
-- refund given back, a deposit moved) or a discount granted with such money, and names an
-- account that is not one of its bill's: neither its primary account (the partition's, else
-- the bill's own paying account as sp_VELK_GetBillAccount reads it, the patient's hospital
-- number where it names none) nor a further account of its partition. Such a line would be
-- counted as the primary account's money, and become the named account's only once something
-- brought that account onto the bill: who paid is the payment's, so it is written only in the
-- name of an account of the bill. A line naming no account is the primary account's; a charge
-- is shared by the partition, and a deduction (the medicare insurer's), a return or another
-- adjustment is no one's money and follows the bill, whatever account each names: none is
-- refused, nor a line of a bill on file nowhere.
--   The lines are the caller's #LineAccounts (Seq, IDNum, AccountNum, RevenueID, DrCr, ItemID,
-- Lgrp; Seq unique), each as it will be written. The lines are checked in one statement,
-- whatever their number, and nothing more is read unless one is refused: the first refused
-- line by Seq is named, with its bill and the bill's accounts, the primary first. The return
-- value is 1 when refused, after the error is raised; the caller writes nothing then.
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
    DECLARE @HospNum varchar(20)
    -- The first refused line, then (only when there is one) its bill and account.
    SELECT @Seq = Min(x.Seq)
    FROM (SELECT c.Seq, c.IDNum, LTrim(RTrim(c.AccountNum)) AS Account,
              IsNull(NullIf(LTrim(RTrim(IsNull(m.PrimaryAccount, ''))), ''),
                  CASE WHEN v.IDNum IS NOT NULL
                           THEN IsNull(NullIf(LTrim(RTrim(IsNull(v.AccountNum, ''))), ''), LTrim(RTrim(IsNull(v.HospNum, ''))))
                       WHEN p.IDNum IS NOT NULL
                           THEN IsNull(NullIf(LTrim(RTrim(IsNull(p.AccountNum, ''))), ''), LTrim(RTrim(IsNull(p.HospNum, ''))))
                       WHEN o.IDNum IS NOT NULL
                           THEN IsNull(NullIf(LTrim(RTrim(IsNull(o.AccountNum, ''))), ''), LTrim(RTrim(IsNull(o.HospNum, ''))))
                  END) AS Bill,
              LTrim(RTrim(IsNull(m.Account1, ''))) AS Account1, LTrim(RTrim(IsNull(m.Account2, ''))) AS Account2,
              LTrim(RTrim(IsNull(m.Account3, ''))) AS Account3, LTrim(RTrim(IsNull(m.Account4, ''))) AS Account4,
              LTrim(RTrim(IsNull(m.Account5, ''))) AS Account5
          FROM #LineAccounts c
          JOIN tbVelkLineKind k ON k.KindNo = dbo.fn_VELK_LineKind(c.RevenueID, c.DrCr, c.ItemID, c.Lgrp)
          LEFT JOIN tbVelkMultipleCompanyMaster m ON m.IDNum = c.IDNum
          LEFT JOIN tbVelkMaster v ON v.IDNum = c.IDNum
          LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = c.IDNum AND v.IDNum IS NULL
          LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = c.IDNum AND v.IDNum IS NULL AND p.IDNum IS NULL
          WHERE LTrim(RTrim(IsNull(c.AccountNum, ''))) <> ''
            AND (k.Paid = 1 OR k.LineKind IN ('DISCOUNT', 'FEEDISCOUNT'))) x
    WHERE IsNull(x.Bill, '') <> '' AND x.Account <> x.Bill
      AND x.Account NOT IN (x.Account1, x.Account2, x.Account3, x.Account4, x.Account5)
    IF @Seq IS NULL RETURN 0
    -- Its bill's primary account as above: the partition's, else the bill's own.
    SELECT @IDNum = IDNum, @Account = LTrim(RTrim(AccountNum)) FROM #LineAccounts WHERE Seq = @Seq
    EXEC sp_VELK_GetBillAccount @IDNum, @Bill OUTPUT, @HospNum OUTPUT
    SELECT @Bill = IsNull(NullIf(LTrim(RTrim(IsNull(PrimaryAccount, ''))), ''), @Bill)
    FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum
    IF @Account IS NULL RETURN 0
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
