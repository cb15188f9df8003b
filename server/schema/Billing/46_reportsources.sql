-- Billing: tables that other parts of the program write and the period reports read: the
-- clinic-rental assessments, the payroll-deduction schedules, the posted doctors' referral
-- documents and the doctors' commission runs with what each paid.

-- One charge of a clinic-rental assessment. The tenant is a doctor (Occupant holds the
-- doctor's code); RevenueID "28" rental, "13" electricity, "WT" withholding tax, others
-- miscellaneous. ORNumber is empty while the line is open and "REVOKED" once revoked;
-- RecordStatus "1" once paid, "R" once revoked, "C" once its open amount was carried into a
-- later line (a balance line or a re-assessment), which then stands for it. OccupantName is
-- the tenant's name as the assessment window showed it.
CREATE TABLE tbCashassessment (
    AssessID int IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(8) NULL,
    IDNum varchar(10) NULL,
    Occupant varchar(10) NULL,
    OccupantName varchar(100) NULL,
    Refnum varchar(20) NULL,
    RevenueID varchar(5) NULL,
    TransDate datetime NULL,
    UserID varchar(20) NULL,
    Amount money NULL,
    Quantity float NULL,
    ORNumber varchar(20) NULL,
    RecordStatus varchar(1) NULL,
    isPartial smallint NULL
)

CREATE INDEX ixCashassessment_Refnum ON tbCashassessment (Refnum)
-- What a receipt paid on rentals is found by its number.
CREATE INDEX ixCashassessment_ORNumber ON tbCashassessment (ORNumber)

-- One employee repaying one admission's hospital bill through equal salary deductions.
-- EmpAccount is the employee's account in the accounts file, DeductionCode the payroll's
-- code of the deduction, DeductStart and DeductEnd the payroll dates of the first and the
-- last deduction. isUploaded is 1 once the payroll system has taken the schedule.
CREATE TABLE tbPayrollDeduct (
    SequenceNum int IDENTITY(1,1) PRIMARY KEY,
    EmpNum varchar(20) NULL,
    EmployeeName varchar(100) NULL,
    IDNum varchar(10) NULL,
    PatientName varchar(100) NULL,
    DateStart datetime NULL,
    DateEnd datetime NULL,
    AmountGranted money NULL,
    Payments int NULL,
    Amortization money NULL,
    DeductionCode varchar(5) NULL,
    DeductStart datetime NULL,
    DeductEnd datetime NULL,
    UserID varchar(20) NULL,
    EmpAccount varchar(20) NULL,
    EntryDate datetime NULL,
    isUploaded smallint NOT NULL DEFAULT 0
)

CREATE INDEX ixPayrollDeduct_EmpNum ON tbPayrollDeduct (EmpNum)
CREATE INDEX ixPayrollDeduct_IDNum ON tbPayrollDeduct (IDNum, EmpNum)

-- Revoked schedules, as they stood when revoked.
CREATE TABLE tbPayrollDeductHistory (
    SequenceNum int NOT NULL PRIMARY KEY,
    EmpNum varchar(20) NULL,
    EmployeeName varchar(100) NULL,
    IDNum varchar(10) NULL,
    PatientName varchar(100) NULL,
    DateStart datetime NULL,
    DateEnd datetime NULL,
    AmountGranted money NULL,
    Payments int NULL,
    Amortization money NULL,
    DeductionCode varchar(5) NULL,
    DeductStart datetime NULL,
    DeductEnd datetime NULL,
    UserID varchar(20) NULL,
    EmpAccount varchar(20) NULL,
    EntryDate datetime NULL,
    RevokedDate datetime NULL
)

-- The last transaction reference number handed out.
CREATE TABLE tbVELKLastRefNum (
    RefNum int NULL
)

-- One posted doctors' referral document over the discounts of a date range. Written by
-- position: the column order is part of the table's contract. Status "P" posted, "C" cancelled.
-- The number is the key, so that two workstations can never file one number twice.
CREATE TABLE tbDoctorsReferralHeader (
    DocNum varchar(10) NOT NULL PRIMARY KEY,
    EmployeeCode varchar(10) NULL,
    StartDate datetime NULL,
    EndDate datetime NULL,
    PostDate datetime NULL,
    Status varchar(1) NULL
)

-- One generated doctors' commission run over a revenue centre ("LB" laboratory, "PT"
-- physical therapy, ...).
CREATE TABLE tbVelkCommission (
    CommissionNum varchar(10) NOT NULL PRIMARY KEY,
    StartDate datetime NULL,
    EndingDate datetime NULL,
    RunDate datetime NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL
)

-- What a commission run paid: one row per doctor and examination line.
CREATE TABLE tbVelkCommissionPaid (
    CommissionPaidID int IDENTITY(1,1) PRIMARY KEY,
    CommissionNum varchar(10) NULL,
    DoctorID varchar(10) NULL,
    IDNum varchar(10) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    Commission money NULL
)

CREATE INDEX ixVelkCommissionPaid_Num ON tbVelkCommissionPaid (CommissionNum)
