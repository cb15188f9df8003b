-- Fills the caller's #BillEmployees (IDNum, AccountNum) with the employee's account of each bill
-- of the caller's #AdmissionShares (filled by the share rule): the account of the bill, primary
-- or further, that is the employee of the user's salary-deduction list for that bill (its
-- Employee), else its first employee's account, else the bill's primary account. The one the
-- list's doctors' deductions are taken from and posted for.
CREATE PROCEDURE sp_VELK_EmployeeOfBill
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO #BillEmployees (IDNum, AccountNum)
    SELECT b.IDNum,
        IsNull(Min(CASE WHEN l.Employee IS NOT NULL AND c.Company = l.Employee THEN LTrim(RTrim(s.AccountNum)) END),
               IsNull(Min(CASE WHEN c.isEmployee = 1 THEN LTrim(RTrim(s.AccountNum)) END),
                      Min(CASE WHEN s.Slot = 0 THEN LTrim(RTrim(s.AccountNum)) END)))
    FROM (SELECT DISTINCT IDNum FROM #AdmissionShares) b
    JOIN #AdmissionShares s ON s.IDNum = b.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = LTrim(RTrim(s.AccountNum))
    LEFT JOIN (SELECT IDNum, Min(Employee) AS Employee FROM tbVelkSalaryDeductionList WHERE EmployeeCode = @EmployeeCode GROUP BY IDNum) l
        ON l.IDNum = b.IDNum
    GROUP BY b.IDNum
END
