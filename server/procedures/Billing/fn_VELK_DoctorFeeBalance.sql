-- What is left of one doctor's professional fee on an admission or visit: the doctor's
-- "MD" lines less the fee payments, discounts and withholding taxes ("FP", "FD", "66")
-- booked to the doctor.
CREATE FUNCTION fn_VELK_DoctorFeeBalance (@IDNum varchar(10), @DoctorID varchar(20))
RETURNS money
AS
BEGIN
    DECLARE @Balance money
    SELECT @Balance = Sum(CASE WHEN l.RevenueID = 'MD' THEN l.Amount ELSE -l.Amount END)
    FROM (SELECT RevenueID, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum AND ItemID = @DoctorID
          UNION ALL SELECT RevenueID, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum AND ItemID = @DoctorID) l
    WHERE l.RevenueID IN ('MD', 'FP', 'FD', '66')
    RETURN IsNull(@Balance, 0)
END
