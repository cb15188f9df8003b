-- What one paying account's own money has taken off an admission's or visit's bill (the lines
-- in its name that are some account's money: what it paid, was discounted, taxed or otherwise
-- credited, less what was refunded to it): part "H" on the hospital bill, "F" on the doctors'
-- fees.
CREATE FUNCTION fn_VELK_AccountCredited (@IDNum varchar(10), @AccountNum varchar(20), @Part varchar(1))
RETURNS money
AS
BEGIN
    RETURN IsNull((SELECT -Sum(CASE WHEN @Part = 'H' THEN HospitalAmount ELSE FeeAmount END)
                   FROM vwVelkLedgerLines
                   WHERE IDNum = @IDNum AND AccountNum = @AccountNum AND OfAccount = 1), 0)
END
