-- The doctors still owed a fee on an admission or visit: each doctor's fee lines (code "MD"
-- or a revenue code of the professional-fee group "F") less the credits against them, where
-- something is left, with the deduction the user has recorded and not yet posted for that
-- doctor (0 when none), so that a second opening of the dialog shows what the list's Save
-- will post. A recorded deduction does not lower the balance: it is not posted yet.
CREATE PROCEDURE VELK_LoadProfSalaryDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT f.ItemID, 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName, f.MD,
        IsNull(p.Deduction, 0) AS Deduction
    FROM (SELECT l.ItemID, Sum(CASE WHEN IsNull(l.DrCr, '') = 'C' THEN -IsNull(l.Amount, 0) ELSE IsNull(l.Amount, 0) END) AS MD
          FROM (SELECT ItemID, RevenueID, DrCr, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum
                UNION ALL SELECT ItemID, RevenueID, DrCr, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
          LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
          WHERE (IsNull(l.RevenueID, '') = 'MD' OR IsNull(r.LGRP, '') = 'F') AND IsNull(l.ItemID, '') <> ''
          GROUP BY l.ItemID) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    LEFT JOIN tbVelkProfSalaryDeduction p ON p.EmployeeCode = @EmployeeCode AND p.IDNum = @IDNum AND p.DoctorID = f.ItemID
    WHERE f.MD > 0 OR p.Deduction IS NOT NULL
    ORDER BY f.ItemID
END
