-- Posts the doctors' fee deductions a user recorded on the admission or visit, then forgets
-- them. A fee taken from the employee's salary is the payment of that doctor's fee by the
-- employee's account that carries it by the share rule (the bill's primary account or the
-- further account the fee was given to; sp_VELK_FillBillEmployeeFees): each is posted as the
-- revenue file's salary deduction of a professional fee ("SF"), a payment-type line under the
-- doctor's code (the revenue file's mark and ledger group for it), naming that account, so
-- that the share rule and the change of a bill's account keep it with its payer, as every
-- other payment. Where several employees' accounts carry one fee, the deduction settles them
-- in their order in the partition, each up to what it owes, the last one the rest; a
-- correction (below zero) takes back, in the same order, what salary deductions each paid on
-- the fee. A deduction on a fee no employee's account carries or paid is posted for the bill's
-- first employee's account.
--   The deductions are held to the share rule as it stands now, all of them at once: one that
-- would pay a fee another account carries is refused naming that account
-- (sp_VELK_CheckFeeDeductions), and nothing is posted or forgotten. The return value is then 1.
CREATE PROCEDURE VELK_SaveProfSalaryDeduction
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Lgrp varchar(1)
    DECLARE @DrCr varchar(1)
    DECLARE @Refused int
    SELECT @Lgrp = LGRP, @DrCr = DrCr FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'SF'
    -- A payment, never a fee charge: a mark other than a credit's or a payment's, or the fees'
    -- ledger group (whose lines are fees), would make it count as something else.
    IF IsNull(@DrCr, '') NOT IN ('C', 'P') SET @DrCr = 'P'
    IF IsNull(@Lgrp, '') = 'F' SET @Lgrp = 'P'
    CREATE TABLE #FeeDeductions (Seq int IDENTITY(1, 1), IDNum varchar(10), DoctorID varchar(20), Deduction money)
    INSERT INTO #FeeDeductions (IDNum, DoctorID, Deduction)
    SELECT IDNum, IsNull(DoctorID, ''), Deduction FROM tbVelkProfSalaryDeduction
    WHERE EmployeeCode = @EmployeeCode AND Deduction <> 0
    ORDER BY IDNum, DoctorID
    -- Each bill's accounts and what each carries and paid of each fee, by the share rule.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) SELECT DISTINCT IDNum FROM #FeeDeductions
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, Payable money)
    EXEC sp_VELK_FillAdmissionShareDoctors
    CREATE TABLE #BillEmployeeFees (IDNum varchar(10), DoctorID varchar(20), AccountNum varchar(20), Slot int, IsEmployee int,
        Payable money, Posted money)
    EXEC sp_VELK_FillBillEmployeeFees
    EXEC @Refused = sp_VELK_CheckFeeDeductions
    IF @Refused <> 0 RETURN 1

    -- The employees' accounts each deduction settles, in their order: what each may be paid on
    -- the fee (a deduction), or what salary deductions it paid on it (a correction).
    SELECT d.Seq, d.IDNum, d.DoctorID, d.Deduction, f.AccountNum, f.Slot,
        CASE WHEN d.Deduction > 0 THEN f.Payable ELSE f.Posted END AS Cap
    INTO #Takers
    FROM #FeeDeductions d
    JOIN #BillEmployeeFees f ON f.IDNum = d.IDNum AND f.DoctorID = d.DoctorID AND f.IsEmployee = 1
    WHERE (d.Deduction > 0 AND f.Payable > 0) OR (d.Deduction < 0 AND f.Posted > 0)
    -- Each account its part: up to its cap of what the accounts before it left, the last the rest.
    SELECT t.Seq, t.AccountNum,
        CASE WHEN t.Deduction > 0 THEN 1 ELSE -1 END
        * CASE WHEN EXISTS (SELECT 1 FROM #Takers u WHERE u.Seq = t.Seq AND u.Slot > t.Slot) AND t.Remaining > t.Cap THEN t.Cap
               ELSE t.Remaining END AS Amount
    INTO #Posting
    FROM (SELECT t.Seq, t.AccountNum, t.Slot, t.Cap, t.Deduction,
              Abs(t.Deduction) - IsNull((SELECT Sum(u.Cap) FROM #Takers u WHERE u.Seq = t.Seq AND u.Slot < t.Slot), 0) AS Remaining
          FROM #Takers t) t
    WHERE t.Remaining > 0
    -- A deduction no employee's account carries or paid: the bill's first employee's account
    -- (a bill with none was refused above).
    INSERT INTO #Posting (Seq, AccountNum, Amount)
    SELECT d.Seq,
        (SELECT Min(LTrim(RTrim(s.AccountNum))) FROM #AdmissionShares s
         JOIN Build_File..tbCoCompany c ON c.AccountNum = LTrim(RTrim(s.AccountNum)) AND c.isEmployee = 1
         WHERE s.IDNum = d.IDNum
           AND s.Slot = (SELECT Min(s2.Slot) FROM #AdmissionShares s2
                         JOIN Build_File..tbCoCompany c2 ON c2.AccountNum = LTrim(RTrim(s2.AccountNum)) AND c2.isEmployee = 1
                         WHERE s2.IDNum = d.IDNum)),
        d.Deduction
    FROM #FeeDeductions d
    WHERE NOT EXISTS (SELECT 1 FROM #Takers t WHERE t.Seq = d.Seq)

    BEGIN TRAN
    INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, Lgrp, AccountNum)
    SELECT d.IDNum, v.HospNum, 'SALARY DEDUCTION', 'SF', d.DoctorID, 1, p.Amount, @EmployeeCode, GetDate(), @DrCr, @Lgrp,
        IsNull(p.AccountNum, v.PayingAccount)
    FROM #Posting p
    JOIN #FeeDeductions d ON d.Seq = p.Seq
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    WHERE IsNumeric(d.IDNum) = 1
    ORDER BY d.Seq, p.AccountNum
    INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, Lgrp, AccountNum)
    SELECT d.IDNum, v.HospNum, 'SALARY DEDUCTION', 'SF', d.DoctorID, 1, p.Amount, @EmployeeCode, GetDate(), @DrCr, @Lgrp,
        IsNull(p.AccountNum, v.PayingAccount)
    FROM #Posting p
    JOIN #FeeDeductions d ON d.Seq = p.Seq
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    WHERE IsNumeric(d.IDNum) = 0
    ORDER BY d.Seq, p.AccountNum
    DELETE FROM tbVelkProfSalaryDeduction WHERE EmployeeCode = @EmployeeCode
    COMMIT TRAN
    DROP TABLE #Posting
    DROP TABLE #Takers
    DROP TABLE #BillEmployeeFees
    DROP TABLE #AdmissionShareDoctors
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
    DROP TABLE #FeeDeductions
    RETURN 0
END
