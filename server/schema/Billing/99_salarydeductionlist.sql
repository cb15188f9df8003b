-- The list of employees' unpaid accounts prepared for one user of the salary-deduction
-- list, and the doctors' fee deductions that user recorded per admission and doctor until
-- the list's save posts them.
CREATE TABLE tbVelkSalaryDeductionList (
    EmployeeCode varchar(20) NOT NULL,
    IDNum varchar(10) NOT NULL,
    HospNum varchar(8) NULL,
    PxName varchar(150) NULL,
    Employee varchar(100) NULL,
    HB money NULL,
    MD money NULL,
    -- The employee's account the row's balances are of (the bill's own account or a further
    -- account of its partition): the one its deduction is posted for.
    AccountNum varchar(20) NULL
)

CREATE INDEX ixVelkSalaryDeductionList_Employee ON tbVelkSalaryDeductionList (EmployeeCode)

CREATE TABLE tbVelkProfSalaryDeduction (
    EmployeeCode varchar(20) NOT NULL,
    IDNum varchar(10) NOT NULL,
    DoctorID varchar(20) NOT NULL,
    Deduction money NOT NULL
)

CREATE INDEX ixVelkProfSalaryDeduction_Employee ON tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID)
