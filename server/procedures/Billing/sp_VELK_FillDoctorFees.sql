-- Fills the caller's #DoctorFees (ItemID, FirstLine, Amount, Payment) with each doctor's fee
-- on an admission or visit: his fee lines, what was paid or credited on them (the payments,
-- discounts, taxes and other credits booked to him: vwVelkLedgerLines) and the first of his
-- fee lines, for the windows that list the doctors in the order they were charged. Only
-- doctors with a fee line. The admission's own lines are grouped, not the whole ledger's.
CREATE PROCEDURE sp_VELK_FillDoctorFees
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO #DoctorFees (ItemID, FirstLine, Amount, Payment)
    SELECT f.DoctorID, Min(CASE WHEN f.LineKind = 'FEE' THEN f.LineID END), Sum(f.FeeCharge), Sum(f.FeePayment + f.FeeCredit)
    FROM vwVelkLedgerLines f
    WHERE f.IDNum = @IDNum AND IsNull(f.DoctorID, '') <> ''
    GROUP BY f.DoctorID
    HAVING Sum(CASE WHEN f.LineKind = 'FEE' THEN 1 ELSE 0 END) > 0
END
