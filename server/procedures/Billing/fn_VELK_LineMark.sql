-- The debit/credit mark a ledger line of revenue code @RevenueID is written with, given the
-- mark its writer took (@DrCr; a window takes the revenue file's, which is empty for many
-- codes). A line of no mark counts for nothing, so an empty mark is never written: the
-- revenue file's mark for the code when it has one, else the mark the code's kind of line
-- is stated for (tbVelkRevenueKind: a code that is only ever a credit or a payment is a
-- credit), else a debit, every other line being a charge.
CREATE FUNCTION fn_VELK_LineMark (@RevenueID varchar(5), @DrCr varchar(1))
RETURNS varchar(1)
AS
BEGIN
    DECLARE @Mark varchar(1)
    SET @Mark = Upper(LTrim(RTrim(IsNull(@DrCr, ''))))
    IF @Mark <> '' RETURN @Mark
    SELECT @Mark = Upper(LTrim(RTrim(IsNull(DrCr, '')))) FROM Build_File..tbCoRevenueCode WHERE RevenueID = @RevenueID
    IF IsNull(@Mark, '') IN ('D', 'C', 'P') RETURN @Mark
    SET @Mark = 'D'
    SELECT @Mark = CASE WHEN DebitKind IS NULL AND CreditKind IS NOT NULL THEN 'C' ELSE 'D' END
    FROM tbVelkRevenueKind WHERE RevenueID = @RevenueID
    RETURN @Mark
END
