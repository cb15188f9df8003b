-- Payroll deductions: schedules of the two employees' accounts, the first one already
-- taken by the payroll and twice deducted, and the employees' departments.
INSERT INTO Billing..tbPayrollDeduct (EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, Payments,
    Amortization, DeductionCode, DeductStart, DeductEnd, UserID, EmpAccount, EntryDate, isUploaded)
VALUES ('E1001', 'EMPLOYEES ACCOUNT - DELA ROSA, MARIO', '26016', 'DELA CRUZ, JUAN S', '11/15/2026', '04/30/2027', 6000.00, 12,
    500.00, '604', '11/15/2026', '04/30/2027', 'DEMO', 'EMP001', '11/10/2026', 1)
INSERT INTO Billing..tbPayrollDeduct (EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, Payments,
    Amortization, DeductionCode, DeductStart, DeductEnd, UserID, EmpAccount, EntryDate, isUploaded)
VALUES ('E1001', 'EMPLOYEES ACCOUNT - DELA ROSA, MARIO', '26007', 'O''BRIEN, KATHLEEN', '12/15/2026', '02/28/2027', 1800.00, 6,
    300.00, '604', '12/15/2026', '02/28/2027', 'DEMO', 'EMP001', '12/01/2026', 0)
INSERT INTO Billing..tbPayrollDeduct (EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, Payments,
    Amortization, DeductionCode, DeductStart, DeductEnd, UserID, EmpAccount, EntryDate, isUploaded)
VALUES ('E1002', 'EMPLOYEES ACCOUNT - VILLANUEVA, LIZA', 'P0000106', 'SALCEDO, JUAN P', '12/15/2026', '01/31/2027', 900.00, 3,
    300.00, '604', '12/15/2026', '01/31/2027', 'DEMO', 'EMP002', '12/01/2026', 0)

INSERT INTO Payroll..TbCPayrollPeriod (PayrollDate, PeriodStart, PeriodEnd) VALUES ('11/15/2026', '11/01/2026', '11/15/2026')
INSERT INTO Payroll..TbCPayrollPeriod (PayrollDate, PeriodStart, PeriodEnd) VALUES ('11/30/2026', '11/16/2026', '11/30/2026')
INSERT INTO Payroll..tbhsalarydeduction (IDnum, empnum, Payrolldate, Amount) VALUES ('26016', 'E1001', '11/15/2026', 500.00)
INSERT INTO Payroll..tbhsalarydeduction (IDnum, empnum, Payrolldate, Amount) VALUES ('26016', 'E1001', '11/30/2026', 500.00)

UPDATE Build_File..tbCoCompany SET DepartmentID = 'CC' WHERE AccountNum = 'EMP001'
UPDATE Build_File..tbCoCompany SET DepartmentID = 'BILL' WHERE AccountNum = 'EMP002'
