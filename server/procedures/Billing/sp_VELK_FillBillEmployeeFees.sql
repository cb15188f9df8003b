-- Fills the caller's #BillEmployeeFees (IDNum, DoctorID, AccountNum, Slot, IsEmployee, Payable,
-- Posted) with each account of each bill of the caller's #ShareAdmissions and each doctor's fee
-- it has a part of or a salary deduction on, once the share rule has filled #AdmissionShares and
-- #AdmissionShareDoctors (sp_VELK_FillAdmissionShareDoctors). DoctorID "" is the fee charged
-- without a doctor.
--   By the share rule each doctor's fee is carried by an account of the bill: the primary, or
-- the further account it was given to. A fee deduction is the payment of the employee's
-- account that carries the fee: IsEmployee marks the accounts that are an employee's, Payable
-- is what the account may still be paid on the fee (its part less its own money, never below
-- zero), Posted what salary deductions it has paid on it (its "SF" lines; one naming no account
-- is the primary's), which a correction takes back. The slot is the account's place in the
-- partition (0 the primary): where several employees' accounts carry one fee, a deduction
-- settles them in that order.
CREATE PROCEDURE sp_VELK_FillBillEmployeeFees
AS
BEGIN
    SET NOCOUNT ON
    SELECT s.IDNum, s.Slot, LTrim(RTrim(s.AccountNum)) AS AccountNum, CASE WHEN c.isEmployee = 1 THEN 1 ELSE 0 END AS IsEmployee
    INTO #BillAccounts
    FROM #AdmissionShares s
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = LTrim(RTrim(s.AccountNum))
    INSERT INTO #BillEmployeeFees (IDNum, DoctorID, AccountNum, Slot, IsEmployee, Payable, Posted)
    SELECT a.IDNum, x.DoctorID, a.AccountNum, a.Slot, a.IsEmployee, Sum(x.Payable), Sum(x.Posted)
    FROM (SELECT d.IDNum, IsNull(d.DoctorID, '') AS DoctorID, LTrim(RTrim(d.AccountNum)) AS AccountNum, d.Payable, 0 AS Posted
          FROM #AdmissionShareDoctors d
          UNION ALL
          SELECT l.IDNum, IsNull(l.DoctorID, ''), IsNull(NullIf(LTrim(RTrim(l.AccountNum)), ''), p.AccountNum), 0, l.FeePayment
          FROM vwVelkLedgerLines l
          JOIN #BillAccounts p ON p.IDNum = l.IDNum AND p.Slot = 0
          WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions) AND l.RevenueID = 'SF' AND l.Side = 'F') x
    JOIN #BillAccounts a ON a.IDNum = x.IDNum AND a.AccountNum = x.AccountNum
    GROUP BY a.IDNum, x.DoctorID, a.AccountNum, a.Slot, a.IsEmployee
    DROP TABLE #BillAccounts
END
