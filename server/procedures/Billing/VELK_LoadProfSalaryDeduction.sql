-- The doctors still owed a fee on an admission or visit: each doctor's fee lines less the
-- payments, discounts, taxes and other credits booked to the doctor (vwVelkLedgerLines),
-- where something is left, with the deduction the user has recorded and not yet posted for that
-- doctor (0 when none), so that a second opening of the dialog shows what the list's Save
-- will post. A recorded deduction does not lower the balance: it is not posted yet. The fee
-- charged without a doctor is one fee of its own, under the empty code, named "PROFESSIONAL
-- FEE": it is deducted and posted under that code as the others under theirs.
CREATE PROCEDURE VELK_LoadProfSalaryDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT f.ItemID,
        CASE WHEN f.ItemID = '' THEN 'PROFESSIONAL FEE'
             ELSE 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) END AS DoctorName, f.MD,
        IsNull(p.Deduction, 0) AS Deduction
    FROM (SELECT IsNull(l.DoctorID, '') AS ItemID, Sum(l.FeeAmount) AS MD
          FROM vwVelkLedgerLines l
          WHERE l.IDNum = @IDNum AND l.Side = 'F'
          GROUP BY IsNull(l.DoctorID, '')) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    LEFT JOIN tbVelkProfSalaryDeduction p ON p.EmployeeCode = @EmployeeCode AND p.IDNum = @IDNum AND p.DoctorID = f.ItemID
    WHERE f.MD > 0 OR p.Deduction IS NOT NULL
    ORDER BY f.ItemID
END
