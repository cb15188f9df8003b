-- Payroll: the payroll system's own tables, which this program only reads.

-- One deduction the payroll made from an employee's salary for an admission's bill.
CREATE TABLE tbhsalarydeduction (
    DeductionID int IDENTITY(1,1) PRIMARY KEY,
    IDnum varchar(10) NULL,
    empnum varchar(20) NULL,
    Payrolldate datetime NULL,
    Amount money NULL
)

CREATE INDEX ixhsalarydeduction_Payroll ON tbhsalarydeduction (IDnum, empnum, Payrolldate)

-- The payroll periods the payroll system has run, one row per payroll date.
CREATE TABLE TbCPayrollPeriod (
    PayrollDate datetime NOT NULL PRIMARY KEY,
    PeriodStart datetime NULL,
    PeriodEnd datetime NULL
)
