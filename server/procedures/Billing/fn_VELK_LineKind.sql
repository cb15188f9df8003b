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
-- One RETURN over the code's rows, so that a statement writing many lines reads the rule as
-- part of its own query rather than calling a function per line.
CREATE FUNCTION fn_VELK_LineKind (@RevenueID varchar(5), @DrCr varchar(1), @ItemID varchar(20), @LGRP varchar(1))
RETURNS int
AS
BEGIN
    RETURN CASE
        WHEN (SELECT CreditKind FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID) = 15 THEN 15
        WHEN @LGRP = 'F' OR (SELECT LGRP FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID) = 'F'
            THEN CASE WHEN @DrCr = 'C' THEN 12 ELSE 5 END
        WHEN @DrCr = 'D' THEN IsNull((SELECT DebitKind FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID), 1)
        WHEN @DrCr = 'C' THEN IsNull((SELECT CreditKind FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID), 10)
        WHEN @DrCr = 'P' THEN IsNull((SELECT PaymentKind FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID),
                                     CASE WHEN @ItemID <> '' THEN 12 ELSE 10 END)
        ELSE 0 END
END
