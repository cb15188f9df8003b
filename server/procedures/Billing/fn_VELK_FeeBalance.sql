-- What is left of all the doctors' fees of an admission or visit: the "MD" lines less the
-- fee payments, discounts and withholding taxes ("FP", "FD", "66") booked to a doctor.
CREATE FUNCTION fn_VELK_FeeBalance (@IDNum varchar(10))
RETURNS money
AS
BEGIN
    DECLARE @Balance money
    SELECT @Balance = Sum(CASE WHEN l.RevenueID = 'MD' THEN l.Amount ELSE -l.Amount END)
    FROM (SELECT RevenueID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND IsNull(ItemID, '') <> ''
          UNION ALL SELECT RevenueID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND IsNull(ItemID, '') <> '') l
    WHERE l.RevenueID IN ('MD', 'FP', 'FD', '66')
    RETURN IsNull(@Balance, 0)
END
