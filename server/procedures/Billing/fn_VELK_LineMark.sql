-- The debit/credit mark a ledger line of revenue code @RevenueID is written with, given the
-- mark its writer took (@DrCr; a window takes the revenue file's, which is empty for many
-- codes). A line of no mark counts for nothing, so an empty mark is never written: the
-- revenue file's mark for the code when it has one, else the mark the code's kind of line
-- is stated for (tbVelkRevenueKind: a code that is only ever a credit or a payment is a
-- credit), else a debit, every other line being a charge.
-- One RETURN over the code's rows, so that the statement of a writer reads the rule as part
-- of its own query rather than calling a function that runs statements one by one.
CREATE FUNCTION fn_VELK_LineMark (@RevenueID varchar(5), @DrCr varchar(1))
RETURNS varchar(1)
AS
BEGIN
    RETURN CASE
        WHEN Upper(LTrim(RTrim(IsNull(@DrCr, '')))) <> '' THEN Upper(LTrim(RTrim(IsNull(@DrCr, ''))))
        WHEN (SELECT Upper(LTrim(RTrim(IsNull(DrCr, '')))) FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID) IN ('D', 'C', 'P')
            THEN (SELECT Upper(LTrim(RTrim(IsNull(DrCr, '')))) FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID)
        WHEN (SELECT CASE WHEN DebitKind IS NULL AND CreditKind IS NOT NULL THEN 'C' ELSE 'D' END
              FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID) = 'C' THEN 'C'
        ELSE 'D' END
END
