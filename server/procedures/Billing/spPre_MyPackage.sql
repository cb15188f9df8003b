-- The hospital charges of a stay that count in a package: those whose revenue code and item
-- code are an item of the package, each with the group code of the first such item ("0":
-- none). Columns as spLoadAllPackageII's.
-- A refund (money given back to its payer) or a deposit moved to the fees is an account's
-- money, not a charge (kinds 3 and 4 of tbVelkLineKind): it is never packed.
CREATE PROCEDURE spPre_MyPackage
    @IDNum varchar(10),
    @PackageID varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF IsNumeric(@IDNum) = 1
        SELECT b.RevenueID, IsNull(b.ItemID, '') AS ItemID, IsNull(e.Description, IsNull(r.ItemName, '')) AS Description,
            b.Amount, b.Quantity, IsNull(b.RefNum, '') AS RefNum, 0 AS Credit, b.TransDate,
            IsNull((SELECT TOP 1 i.GroupCode FROM Build_File..tbCoAdmPackage_Items i
                    WHERE i.PackageID = @PackageID AND i.RevenueID = b.RevenueID AND i.ItemID = b.ItemID ORDER BY i.ItemLine), '0') AS GroupCode
        FROM tbBillDailyBill b
        LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = b.RevenueID AND e.ExamID = b.ItemID
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = b.RevenueID
        WHERE b.IDNum = @IDNum AND b.DrCr = 'D' AND IsNull(b.RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1) AND b.PackageMark IS NULL
          AND EXISTS (SELECT 1 FROM Build_File..tbCoAdmPackage_Items i
                      WHERE i.PackageID = @PackageID AND i.RevenueID = b.RevenueID AND i.ItemID = b.ItemID)
        ORDER BY b.TransDate, b.LineID
    ELSE
        SELECT b.RevenueID, IsNull(b.ItemID, '') AS ItemID, IsNull(e.Description, IsNull(r.ItemName, '')) AS Description,
            b.Amount, b.Quantity, IsNull(b.RefNum, '') AS RefNum, 0 AS Credit, b.TransDate,
            IsNull((SELECT TOP 1 i.GroupCode FROM Build_File..tbCoAdmPackage_Items i
                    WHERE i.PackageID = @PackageID AND i.RevenueID = b.RevenueID AND i.ItemID = b.ItemID ORDER BY i.ItemLine), '0') AS GroupCode
        FROM tbBillOPDailyOut b
        LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = b.RevenueID AND e.ExamID = b.ItemID
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = b.RevenueID
        WHERE b.IDNum = @IDNum AND b.DrCr = 'D' AND IsNull(b.RevenueID, '') NOT IN (SELECT k.RevenueID FROM tbVelkRevenueKind k JOIN tbVelkLineKind t ON t.KindNo = k.DebitKind WHERE t.OfAccount = 1) AND b.PackageMark IS NULL
          AND EXISTS (SELECT 1 FROM Build_File..tbCoAdmPackage_Items i
                      WHERE i.PackageID = @PackageID AND i.RevenueID = b.RevenueID AND i.ItemID = b.ItemID)
        ORDER BY b.TransDate, b.LineID
END
