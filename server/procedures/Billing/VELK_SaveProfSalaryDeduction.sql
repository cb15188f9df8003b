-- Posts the doctors' fee deductions a user recorded as credits of each doctor's fee ("MD"
-- credit lines under the doctor's code) on the admission or visit, then forgets them.
CREATE PROCEDURE VELK_SaveProfSalaryDeduction
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Lgrp varchar(1)
    SELECT @Lgrp = LGRP FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'MD'
    INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, Lgrp)
    SELECT d.IDNum, v.HospNum, 'SALARY DEDUCTION', 'MD', d.DoctorID, 1, d.Deduction, @EmployeeCode, GetDate(), 'C', @Lgrp
    FROM tbVelkProfSalaryDeduction d
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    WHERE d.EmployeeCode = @EmployeeCode AND d.Deduction <> 0 AND IsNumeric(d.IDNum) = 1
    INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, Lgrp)
    SELECT d.IDNum, v.HospNum, 'SALARY DEDUCTION', 'MD', d.DoctorID, 1, d.Deduction, @EmployeeCode, GetDate(), 'C', @Lgrp
    FROM tbVelkProfSalaryDeduction d
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    WHERE d.EmployeeCode = @EmployeeCode AND d.Deduction <> 0 AND IsNumeric(d.IDNum) = 0
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode
END
