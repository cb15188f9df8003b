-- Refuses the caller's fee deductions (#FeeDeductions: Seq, IDNum, DoctorID, Deduction), all of
-- them at once, when one of them would pay a fee another account carries: a deduction is the
-- payment of the employee's account that carries the fee, so one above what the bill's
-- employees' accounts may still be paid on it (#BillEmployeeFees, sp_VELK_FillBillEmployeeFees, from the share rule's #AdmissionShares),
-- where an account that is not an employee's carries the fee, is refused, naming that account
-- (the one that carries most of it); so is any deduction on a bill none of whose accounts is
-- an employee's, naming the account that carries the fee, else the bill's primary account. A
-- deduction of no more than the employees owe, a correction (below zero) and one on a fee no
-- account carries are let through where the bill has an employee's account. The first
-- refused deduction by Seq is named; the return value is then 1, after the error is raised,
-- and the caller records or posts nothing.
CREATE PROCEDURE sp_VELK_CheckFeeDeductions
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Seq int
    DECLARE @IDNum varchar(10)
    DECLARE @DoctorID varchar(20)
    DECLARE @Deduction money
    DECLARE @Owed money
    DECLARE @Carried money
    DECLARE @Carrier varchar(20)
    DECLARE @Employees varchar(200)
    DECLARE @Message varchar(800)
    SELECT d.Seq, d.IDNum, d.DoctorID, d.Deduction,
        IsNull((SELECT Sum(f.Payable) FROM #BillEmployeeFees f
                WHERE f.IDNum = d.IDNum AND f.DoctorID = d.DoctorID AND f.IsEmployee = 1), 0) AS Owed
    INTO #Refused
    FROM #FeeDeductions d
    WHERE (d.Deduction > 0
           AND EXISTS (SELECT 1 FROM #BillEmployeeFees f WHERE f.IDNum = d.IDNum AND f.DoctorID = d.DoctorID AND f.IsEmployee = 0
                       AND f.Payable > 0)
           AND d.Deduction > IsNull((SELECT Sum(f.Payable) FROM #BillEmployeeFees f
                                     WHERE f.IDNum = d.IDNum AND f.DoctorID = d.DoctorID AND f.IsEmployee = 1), 0))
       OR (d.Deduction <> 0
           AND NOT EXISTS (SELECT 1 FROM #AdmissionShares s
                           JOIN Build_File..tbCoCompany c ON c.AccountNum = LTrim(RTrim(s.AccountNum)) AND c.isEmployee = 1
                           WHERE s.IDNum = d.IDNum))
    SELECT @Seq = Min(Seq) FROM #Refused
    SELECT @IDNum = IDNum, @DoctorID = DoctorID, @Deduction = Deduction, @Owed = Owed FROM #Refused WHERE Seq = @Seq
    DROP TABLE #Refused
    IF @IDNum IS NULL RETURN 0
    SELECT @Carried = Max(Payable) FROM #BillEmployeeFees WHERE IDNum = @IDNum AND DoctorID = @DoctorID AND IsEmployee = 0
    SELECT @Carrier = AccountNum FROM #BillEmployeeFees
    WHERE IDNum = @IDNum AND DoctorID = @DoctorID AND IsEmployee = 0 AND Payable = @Carried
      AND Slot = (SELECT Min(Slot) FROM #BillEmployeeFees WHERE IDNum = @IDNum AND DoctorID = @DoctorID AND IsEmployee = 0
                  AND Payable = @Carried)
    IF @Carrier IS NULL
        SELECT @Carrier = Min(LTrim(RTrim(AccountNum))) FROM #AdmissionShares WHERE IDNum = @IDNum AND Slot = 0
    -- The bill's employees' accounts that carry the fee, else all of them, for the sentence.
    SELECT @Employees = IsNull(@Employees + ', ', '') + AccountNum
    FROM (SELECT DISTINCT AccountNum, Slot FROM #BillEmployeeFees
          WHERE IDNum = @IDNum AND IsEmployee = 1 AND DoctorID = @DoctorID AND Payable > 0) e
    ORDER BY Slot
    IF @Employees IS NULL
        SELECT @Employees = IsNull(@Employees + ', ', '') + AccountNum
        FROM (SELECT DISTINCT LTrim(RTrim(s.AccountNum)) AS AccountNum, s.Slot FROM #AdmissionShares s
              JOIN Build_File..tbCoCompany c ON c.AccountNum = LTrim(RTrim(s.AccountNum)) AND c.isEmployee = 1
              WHERE s.IDNum = @IDNum) e
        ORDER BY Slot
    SET @Message = dbo.fn_VELK_FeeName(@DoctorID)
    SET @Message = Upper(Left(@Message, 1)) + Substring(@Message, 2, 200)
    SET @Message = @Message + ' on ' + @IDNum + ' is carried by ' + IsNull(@Carrier, 'no account')
                   + CASE WHEN EXISTS (SELECT 1 FROM #AdmissionShares WHERE IDNum = @IDNum AND Slot > 0)
                          THEN ' in the bill''s partition: ' ELSE ', the bill''s account: ' END
                   + CASE WHEN @Employees IS NULL THEN 'no employee''s account of the bill owes any of it'
                          ELSE @Employees + CASE WHEN CharIndex(',', @Employees) > 0 THEN ' owe ' ELSE ' owes ' END
                               + Convert(varchar(30), @Owed, 1) + ' of it' END
                   + ', and a salary deduction of ' + Convert(varchar(30), @Deduction, 1)
                   + ' would be its payment on a fee another account carries.'
    RAISERROR('%s', 16, 1, @Message)
    RETURN 1
END
