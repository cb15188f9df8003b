-- Every hospital charge of a stay (an admission when the number is numeric, else an
-- out-patient visit) that no package deal posted: revenue code, item code, description,
-- amount, quantity, reference, credit, transaction date and group code ("0": none).
-- A refund (money given back to its payer) or a deposit moved to the fees is an account's
-- money, not a charge (kinds 3 and 4 of tbVelkLineKind): it is never packed.
CREATE PROCEDURE spLoadAllPackageII
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF IsNumeric(@IDNum) = 1
        SELECT b.RevenueID, IsNull(b.ItemID, '') AS ItemID, IsNull(e.Description, IsNull(r.ItemName, '')) AS Description,
            b.Amount, b.Quantity, IsNull(b.RefNum, '') AS RefNum, 0 AS Credit, b.TransDate, '0' AS GroupCode
        FROM tbBillDailyBill b
        LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = b.RevenueID AND e.ExamID = b.ItemID
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = b.RevenueID
        WHERE b.IDNum = @IDNum AND b.DrCr = 'D' AND IsNull(b.RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1) AND b.PackageMark IS NULL
        ORDER BY b.TransDate, b.LineID
    ELSE
        SELECT b.RevenueID, IsNull(b.ItemID, '') AS ItemID, IsNull(e.Description, IsNull(r.ItemName, '')) AS Description,
            b.Amount, b.Quantity, IsNull(b.RefNum, '') AS RefNum, 0 AS Credit, b.TransDate, '0' AS GroupCode
        FROM tbBillOPDailyOut b
        LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = b.RevenueID AND e.ExamID = b.ItemID
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = b.RevenueID
        WHERE b.IDNum = @IDNum AND b.DrCr = 'D' AND IsNull(b.RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1) AND b.PackageMark IS NULL
        ORDER BY b.TransDate, b.LineID
END
