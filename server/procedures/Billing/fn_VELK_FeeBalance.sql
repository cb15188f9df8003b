-- What is left of all the doctors' fees of an admission or visit, the fee charged without a
-- doctor with them (it is collected as any other): the fee lines less what was booked
-- against them.
CREATE FUNCTION fn_VELK_FeeBalance (@IDNum varchar(10))
RETURNS money
AS
BEGIN
    RETURN IsNull((SELECT Sum(FeeAmount) FROM vwVelkLedgerLines WHERE IDNum = @IDNum), 0)
END
