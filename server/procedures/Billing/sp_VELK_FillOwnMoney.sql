-- Fills the caller's #OwnMoney (AccountNum, Hospital, Fee) with the accounts that hold money of
-- their own on an admission's or visit's bill: the lines in an account's name that are money it
-- paid (its payments with the taxes withheld from them, a deposit it applied, less a refund
-- given back to it), summed on the hospital bill and on the doctors' fees as what they took off
-- the bill. A deduction, a discount, a return or an adjustment is no account's money, whichever
-- account it names. An account whose money came back to nothing (refunded whole) holds none. A line naming no account is the
-- bill's own account's, whichever that is, and is no account's here; given @NamelessOf, it
-- is counted as that account's (the bill's account about to change, which names it so).
--   Whatever keeps an account of a bill for its money (a partition stored again, a reset, a
-- change of the bill's account) asks here, so that the accounts kept are the same on every road.
CREATE PROCEDURE sp_VELK_FillOwnMoney
    @IDNum varchar(10),
    @NamelessOf varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON
    -- Each line table's view is read on its own, by the admission: only its lines are worked out.
    INSERT INTO #OwnMoney (AccountNum, Hospital, Fee)
    SELECT o.AccountNum, -Sum(o.HospitalAmount), -Sum(o.FeeAmount)
    FROM (SELECT IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), @NamelessOf) AS AccountNum, HospitalAmount, FeeAmount
              FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND Paid = 1
          UNION ALL
          SELECT IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), @NamelessOf), HospitalAmount, FeeAmount
              FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND Paid = 1) o
    WHERE IsNull(o.AccountNum, '') <> ''
    GROUP BY o.AccountNum
    HAVING Sum(o.HospitalAmount) <> 0 OR Sum(o.FeeAmount) <> 0
END
