-- The kind (tbVelkLineKind's KindNo) of a ledger line of these codes, mark, item and ledger
-- group, as the table of line kinds by revenue code states it: the rule, written once. Every
-- line carries the number it gives (the line tables' LineKindNo), set when the line is written
-- and set again when its code's row of tbVelkRevenueKind or its revenue code's group changes,
-- so that a reader of a million lines joins its kind by that number and never works it out.
-- A mirror code is a mirror whatever its mark; else a line whose ledger group, or its revenue
-- code's, is the professional fees' "F" is a fee (a fee taken back as a credit); else it is
-- its code's kind for its mark, or its mark's: a debit a CHARGE, a credit an ADJUSTMENT, a
-- payment-type line a FEECREDIT when it names a doctor, else an ADJUSTMENT; no mark, NONE.
-- Only the line's own mark counts: the revenue file's mark of the code (empty for many
-- codes) never makes a line's kind.
CREATE FUNCTION fn_VELK_LineKind (@RevenueID varchar(5), @DrCr varchar(1), @ItemID varchar(20), @LGRP varchar(1))
RETURNS int
AS
BEGIN
    DECLARE @DebitKind int, @CreditKind int, @PaymentKind int, @CodeGroup varchar(1)
    SELECT @DebitKind = DebitKind, @CreditKind = CreditKind, @PaymentKind = PaymentKind
    FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID
    SELECT @CodeGroup = LGRP FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID
    RETURN CASE
        WHEN @CreditKind = 15 THEN 15
        WHEN @CodeGroup = 'F' OR @LGRP = 'F' THEN CASE WHEN @DrCr = 'C' THEN 12 ELSE 5 END
        WHEN @DrCr = 'D' THEN IsNull(@DebitKind, 1)
        WHEN @DrCr = 'C' THEN IsNull(@CreditKind, 10)
        WHEN @DrCr = 'P' THEN CASE WHEN @PaymentKind IS NOT NULL THEN @PaymentKind WHEN @ItemID <> '' THEN 12 ELSE 10 END
        ELSE 0 END
END
