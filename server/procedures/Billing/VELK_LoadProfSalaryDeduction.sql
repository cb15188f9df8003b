-- The doctors' fees the employees' accounts still owe on an admission or visit: each doctor's
-- fee as the share rule gives it to the employee's account that carries it (the bill's primary
-- account or the further account it was given to; sp_VELK_FillBillEmployeeFees: its part of
-- the fee charged less its own money on it), where something is left, with the deduction the
-- user has recorded and not yet posted for that doctor (0 when none), so that a second opening
-- of the dialog shows what the list's Save will post. A recorded deduction does not lower the
-- balance: it is not posted yet. A fee another account carries is not the employees' to pay
-- and is not listed. The fee charged without a doctor is one fee of its own, under the empty
-- code, named "PROFESSIONAL FEE": it is deducted and posted under that code as the others under
-- theirs.
CREATE PROCEDURE VELK_LoadProfSalaryDeduction
    @IDNum varchar(10),
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) VALUES (@IDNum)
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, Payable money)
    EXEC sp_VELK_FillAdmissionShareDoctors
    CREATE TABLE #BillEmployeeFees (IDNum varchar(10), DoctorID varchar(20), AccountNum varchar(20), Slot int, IsEmployee int,
        Payable money, Posted money)
    EXEC sp_VELK_FillBillEmployeeFees
    SELECT f.ItemID,
        CASE WHEN f.ItemID = '' THEN 'PROFESSIONAL FEE'
             ELSE 'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) END AS DoctorName, f.MD,
        IsNull(p.Deduction, 0) AS Deduction
    FROM (SELECT e.DoctorID AS ItemID, Sum(e.Payable) AS MD
          FROM #BillEmployeeFees e
          WHERE e.IsEmployee = 1
          GROUP BY e.DoctorID
          UNION ALL
          SELECT p.DoctorID, 0 FROM tbVelkProfSalaryDeduction p
          WHERE p.EmployeeCode = @EmployeeCode AND p.IDNum = @IDNum
            AND NOT EXISTS (SELECT 1 FROM #BillEmployeeFees e WHERE e.IsEmployee = 1 AND e.DoctorID = p.DoctorID)) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.ItemID
    LEFT JOIN tbVelkProfSalaryDeduction p ON p.EmployeeCode = @EmployeeCode AND p.IDNum = @IDNum AND p.DoctorID = f.ItemID
    WHERE f.MD > 0 OR p.Deduction IS NOT NULL
    ORDER BY f.ItemID
    DROP TABLE #BillEmployeeFees
    DROP TABLE #AdmissionShareDoctors
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
END
