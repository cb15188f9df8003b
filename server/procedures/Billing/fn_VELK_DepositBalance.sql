-- What is left of the deposits of an admission or visit: its deposit lines ("DP") less
-- what was applied from them to doctors' fees ("AF").
CREATE FUNCTION fn_VELK_DepositBalance (@IDNum varchar(10))
RETURNS money
AS
BEGIN
    DECLARE @Balance money
    SELECT @Balance = Sum(CASE WHEN l.RevenueID = 'DP' THEN l.Amount ELSE -l.Amount END)
    FROM (SELECT RevenueID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum
          UNION ALL SELECT RevenueID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
    WHERE l.RevenueID IN ('DP', 'AF')
    RETURN IsNull(@Balance, 0)
END
