-- Fills the caller's #DoctorFees (ItemID, FirstLine, Amount, Payment, Description, Discount,
-- PHIC) with each doctor's fee on an admission or visit: his fee lines, what was paid or
-- credited on them (the payments, discounts, taxes and other credits booked to him:
-- vwVelkLedgerLines), the first of his fee lines, for the windows that list the doctors in the
-- order they were charged, his name, and the discount and PHIC the discount entry gave on his
-- fee. A fee charged without its doctor is a row of its own (ItemID ''), named "PROFESSIONAL
-- FEE" as the discount window names it, settled by the credits that name no doctor and given
-- the discounts saved without a doctor; a code the doctors' file does not know is named by its
-- code. Only doctors with a fee line; the admission's own lines are grouped, not the whole
-- ledger's.
--   The discount entry books each fee's discount twice: a discount details row and a fee
-- discount line under the details' control number. The line is the details' discount, shown
-- in Discount, so it is not a payment as well: the windows take both from the fee. A fee
-- discount line without its details (the allocation's) is a discount too, never a payment.
-- The per-revenue summary of a discount saved per item names no doctor either but stands for
-- every doctor's fee, so it is no one's discount, and its lines stay payments.
CREATE PROCEDURE sp_VELK_FillDoctorFees
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #FeeDiscounts (ItemID varchar(20), ControlNum varchar(20), Discount money, PHIC money)
    INSERT INTO #FeeDiscounts (ItemID, ControlNum, Discount, PHIC)
    SELECT IsNull(dd.ItemID, ''), dd.ControlNum, dd.Discount, dd.PHIC
    FROM tbBillDiscountDetails dd
    WHERE dd.IDNum = @IDNum AND dd.RevenueID = 'MD'
      AND NOT EXISTS (SELECT 1 FROM tbBillDiscountedItems i WHERE i.IDNum = @IDNum AND i.ControlNum = dd.ControlNum)

    INSERT INTO #DoctorFees (ItemID, FirstLine, Amount, Payment, Description, Discount, PHIC)
    SELECT f.DoctorID, f.FirstLine, f.Amount, f.Payment,
        CASE WHEN f.DoctorID = '' THEN 'PROFESSIONAL FEE'
             WHEN d.DoctorID IS NULL THEN f.DoctorID
             ELSE 'DR. ' + LTrim(RTrim(IsNull(d.LastName, f.DoctorID))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) END,
        IsNull(x.Discount, 0) + f.LineDiscount, IsNull(x.PHIC, 0)
    FROM (SELECT g.DoctorID, Min(g.FirstLine) AS FirstLine, Sum(g.Amount) AS Amount,
                 Sum(CASE WHEN g.Discounted = 1 THEN 0 ELSE g.Settled END) AS Payment,
                 Sum(CASE WHEN g.Discounted = 1 AND g.Detailed = 0 THEN g.Settled ELSE 0 END) AS LineDiscount,
                 Sum(g.IsFee) AS Fees
          FROM (SELECT IsNull(l.DoctorID, '') AS DoctorID, CASE WHEN l.LineKind = 'FEE' THEN l.LineID END AS FirstLine,
                       l.FeeCharge AS Amount, l.FeePayment + l.FeeCredit AS Settled,
                       CASE WHEN l.LineKind = 'FEE' THEN 1 ELSE 0 END AS IsFee,
                       CASE WHEN l.LineKind = 'FEEDISCOUNT'
                                 AND NOT EXISTS (SELECT 1 FROM tbBillDiscountedItems i WHERE i.IDNum = @IDNum AND i.ControlNum = l.RefNum)
                            THEN 1 ELSE 0 END AS Discounted,
                       CASE WHEN EXISTS (SELECT 1 FROM #FeeDiscounts fd
                                         WHERE fd.ControlNum = l.RefNum AND fd.ItemID = IsNull(l.DoctorID, ''))
                            THEN 1 ELSE 0 END AS Detailed
                FROM vwVelkLedgerLines l
                WHERE l.IDNum = @IDNum AND l.Side = 'F') g
          GROUP BY g.DoctorID
          HAVING Sum(g.IsFee) > 0) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    LEFT JOIN (SELECT ItemID, Sum(Discount) AS Discount, Sum(PHIC) AS PHIC
               FROM #FeeDiscounts
               GROUP BY ItemID) x ON x.ItemID = f.DoctorID
    DROP TABLE #FeeDiscounts
END
