-- Posts the doctors' fee deductions a user recorded on the admission or visit, then forgets
-- them. A fee taken from the employee's salary is the employee's payment of that doctor's fee:
-- each is posted as the revenue file's salary deduction of a professional fee ("SF"), a
-- payment-type line under the doctor's code (the revenue file's mark and ledger group for it),
-- naming the employee's account on the bill (sp_VELK_EmployeeOfBill: the bill's own account or a
-- further account of its partition): the share rule and the change of a bill's account keep it
-- with its payer, as every other payment.
CREATE PROCEDURE VELK_SaveProfSalaryDeduction
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Lgrp varchar(1)
    DECLARE @DrCr varchar(1)
    SELECT @Lgrp = LGRP, @DrCr = DrCr FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'SF'
    -- A payment, never a fee charge: a mark other than a credit's or a payment's, or the fees'
    -- ledger group (whose lines are fees), would make it count as something else.
    IF IsNull(@DrCr, '') NOT IN ('C', 'P') SET @DrCr = 'P'
    IF IsNull(@Lgrp, '') = 'F' SET @Lgrp = 'P'
    -- Each bill's employee's account, by the share rule's accounts of the bill.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT DISTINCT IDNum FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode AND Deduction <> 0
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillAdmissionShares
    CREATE TABLE #BillEmployees (IDNum varchar(10) NOT NULL PRIMARY KEY, AccountNum varchar(20))
    EXEC sp_VELK_EmployeeOfBill @EmployeeCode
    INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, Lgrp, AccountNum)
    SELECT d.IDNum, v.HospNum, 'SALARY DEDUCTION', 'SF', d.DoctorID, 1, d.Deduction, @EmployeeCode, GetDate(), @DrCr, @Lgrp,
        IsNull(e.AccountNum, v.PayingAccount)
    FROM tbVelkProfSalaryDeduction d
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    LEFT JOIN #BillEmployees e ON e.IDNum = d.IDNum
    WHERE d.EmployeeCode = @EmployeeCode AND d.Deduction <> 0 AND IsNumeric(d.IDNum) = 1
    INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, Lgrp, AccountNum)
    SELECT d.IDNum, v.HospNum, 'SALARY DEDUCTION', 'SF', d.DoctorID, 1, d.Deduction, @EmployeeCode, GetDate(), @DrCr, @Lgrp,
        IsNull(e.AccountNum, v.PayingAccount)
    FROM tbVelkProfSalaryDeduction d
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    LEFT JOIN #BillEmployees e ON e.IDNum = d.IDNum
    WHERE d.EmployeeCode = @EmployeeCode AND d.Deduction <> 0 AND IsNumeric(d.IDNum) = 0
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode
    DROP TABLE #BillEmployees
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
END
