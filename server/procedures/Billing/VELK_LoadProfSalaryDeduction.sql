-- The doctors still owed a fee on an admission or visit: each doctor's fee lines (code "MD"
-- or a revenue code of the professional-fee group "F") less the credits against them, where
-- something is left. The user's unposted deductions do not lower the balance: they are
-- recorded anew by each save of the dialog.
CREATE PROCEDURE VELK_LoadProfSalaryDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT f.ItemID, 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName, f.MD
    FROM (SELECT l.ItemID, Sum(CASE WHEN IsNull(l.DrCr, '') = 'C' THEN -IsNull(l.Amount, 0) ELSE IsNull(l.Amount, 0) END) AS MD
          FROM (SELECT ItemID, RevenueID, DrCr, Amount FROM tbBillDailyBill WHERE IDNum = @IDNum
                UNION ALL SELECT ItemID, RevenueID, DrCr, Amount FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
          LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
          WHERE (IsNull(l.RevenueID, '') = 'MD' OR IsNull(r.LGRP, '') = 'F') AND IsNull(l.ItemID, '') <> ''
          GROUP BY l.ItemID) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    WHERE f.MD > 0
    ORDER BY f.ItemID
END
