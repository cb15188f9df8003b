-- One part of the bill of an admission or visit, from its lines: "H" what the hospital
-- charged (every debit of the hospital bill: its charges, refunds, disbursements and transfers), "F" the doctors' fees, "M"
-- the medicare share, "P" every other payment or credit, hospital and fee alike, "N" the
-- number of lines. Every line of the number counts, whichever table it stands in (an
-- admission's line posted among the out-patient lines is still the admission's); @Source,
-- "I" or "O", names the kind of number the caller asks for. What is left to pay is
-- H + F - M - P, the balance vwVelkLedgerLines gives.
CREATE FUNCTION fn_VELK_BillPart (@IDNum varchar(10), @Source varchar(1), @Part varchar(1))
RETURNS money
AS
BEGIN
    DECLARE @Amount money
    SELECT @Amount = Sum(CASE
            WHEN @Part = 'N' THEN 1
            WHEN @Part = 'H' AND Side = 'H' AND IsCredit = 0 THEN Amount
            WHEN @Part = 'F' AND LineKind = 'FEE' THEN Amount
            WHEN @Part = 'M' AND LineKind = 'MEDICARE' THEN Amount
            WHEN @Part = 'P' AND IsCredit = 1 AND LineKind <> 'MEDICARE' THEN Amount
            ELSE 0 END)
    FROM vwVelkLedgerLines
    WHERE IDNum = @IDNum
    RETURN IsNull(@Amount, 0)
END
