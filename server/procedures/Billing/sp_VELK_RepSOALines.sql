-- The charge, credit and payment lines of an admission's or visit's statement of account
-- (vwVelkLedgerLines says which is which), in the order they were posted, with the running
-- balance. A line is described by its
-- examination's or charge item's name, its doctor's, else its item code or its revenue's
-- name (a fee charged without a doctor by its revenue's; a discount of the discount entry,
-- whose code is its discount type's, by that type's name); a payment of the patient's own (no company's) by its heading, a payment. @Complete 0 keeps the charges of the confinement period (up to the discharge day; all of them before a
-- discharge) with every credit and payment made against them, whenever posted, so that the
-- balance due is what the ledger owes for those charges; any other value every line up to
-- the receivable. A department code keeps that department's lines only; a period keeps the
-- lines posted in it.
-- A line is headed as vwVelkHeadedLines says.
CREATE PROCEDURE sp_VELK_RepSOALines
    @IDNum varchar(10),
    @Complete int,
    @DepartmentCode varchar(10) = '',
    @StartDate datetime = NULL,
    @EndDate datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Until datetime
    SELECT @Until = DcrDate FROM Patient_Data..tbPatient WHERE IDNum = @IDNum
    IF @Until IS NULL
        SELECT @Until = DcrDate FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum
    IF @Complete <> 0 OR @Until IS NULL
        SET @Until = '12/31/9999'
    ELSE
        SET @Until = DateAdd(day, 1, Convert(datetime, Convert(varchar(10), @Until, 101)))

    SELECT x.LineID, x.TransDate, Convert(varchar(10), x.TransDate, 101) AS TransDay, x.RefNum,
           x.RevenueID, x.Department, x.Description, x.UserID, x.Debit, x.Credit,
           Sum(x.Debit - x.Credit) OVER (ORDER BY x.TransDate, x.LineID) AS Balance
    FROM (SELECT l.LineID, l.TransDate, IsNull(l.RefNum, '') AS RefNum, l.RevenueID,
                 l.Heading AS Department,
                 CASE WHEN l.RevenueID = 'MD' THEN IsNull(RTrim(dr.LastName) + ', ' + RTrim(IsNull(dr.FirstName, '')),
                                                          IsNull(NullIf(l.ItemID, ''), IsNull(r.ItemName, l.RevenueID)))
                      -- The patient's own cash is his payment, whatever the code it was made with.
                      WHEN l.LineKind = 'PAYMENT' AND l.PaidByPatient = 1 AND IsNull(l.ItemID, '') = '' THEN l.Heading
                      ELSE IsNull(e.Description, IsNull(o.Description, IsNull(l.ItemID, IsNull(r.ItemName,
                               IsNull(RTrim(t.DiscountName), l.RevenueID))))) END AS Description,
                 IsNull(l.UserID, '') AS UserID,
                 l.Debit,
                 l.Credit
          FROM vwVelkHeadedLines l
          LEFT OUTER JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
          LEFT OUTER JOIN Build_File..tbCoExam e ON e.RevenueID = l.RevenueID AND e.ExamID = l.ItemID
          LEFT OUTER JOIN Build_File..tbCoOtherRevenue o ON o.RevenueID = l.RevenueID AND o.ItemID = l.ItemID
          LEFT OUTER JOIN Build_File..tbCoDoctor dr ON dr.DoctorID = l.ItemID AND l.RevenueID = 'MD'
          LEFT OUTER JOIN Build_File..tbCoDiscountType t ON t.DiscountCode = l.RevenueID
          WHERE l.IDNum = @IDNum AND l.Side <> ''
            AND (l.TransDate < @Until OR l.TransDate IS NULL OR l.IsCredit = 1)
            AND (IsNull(@DepartmentCode, '') = '' OR l.RevenueID = @DepartmentCode)
            AND (@StartDate IS NULL OR l.TransDate >= @StartDate)
            AND (@EndDate IS NULL OR l.TransDate < DateAdd(day, 1, @EndDate))) x
    ORDER BY x.TransDate, x.LineID
END
