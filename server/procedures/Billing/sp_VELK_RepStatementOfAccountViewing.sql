-- The statement-of-account lines of an admission or visit for viewing: charges, credits
-- and payments, in the order they were posted, or by department and then that order when
-- @SortType is "D". A payment of the patient's own (no company's) is headed and described
-- as vwVelkHeadedLines heads it, a payment, whatever the code it was made with. A doctor's
-- fee is described by its doctor, one charged without a doctor by its revenue's name; a
-- discount of the discount entry, whose code is its discount type's, by that type's name.
CREATE PROCEDURE sp_VELK_RepStatementOfAccountViewing
    @IDNum varchar(10),
    @SortType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT '' AS Mark, Convert(varchar(10), l.TransDate, 101) AS TransDate, IsNull(l.RefNum, '') AS RefNum, l.RevenueID,
           l.Heading AS Department,
           IsNull(l.ItemID, '') AS ItemID,
           CASE WHEN l.RevenueID = 'MD' THEN IsNull(RTrim(d.LastName) + ', ' + RTrim(IsNull(d.FirstName, '')),
                                                     IsNull(NullIf(l.ItemID, ''), IsNull(r.ItemName, l.RevenueID)))
                WHEN l.LineKind = 'PAYMENT' AND l.PaidByPatient = 1 AND IsNull(l.ItemID, '') = '' THEN l.Heading
                ELSE IsNull(l.ItemID, IsNull(r.ItemName, IsNull(RTrim(t.DiscountName), l.RevenueID))) END AS Description,
           l.Quantity,
           l.Debit, l.Credit
    FROM vwVelkHeadedLines l
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.ItemID AND l.RevenueID = 'MD'
    LEFT JOIN Build_File..tbCoDiscountType t ON t.DiscountCode = l.RevenueID
    WHERE l.IDNum = @IDNum AND l.Side <> ''
    ORDER BY CASE WHEN IsNull(@SortType, '') = 'D' THEN l.RevenueID ELSE '' END, l.TransDate, l.LineID
END
