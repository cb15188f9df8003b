-- Billing: the rental assessment log, the closing balances of the receivable recompute,
-- and the work tables the fiscal aging and the comparative credit and collection reports
-- read.

-- One batch assessment of the doctors' clinic rentals: who ran it, when, and for which
-- report date.
CREATE TABLE tbBillRentalAssessLog (
    LogID int IDENTITY(1,1) PRIMARY KEY,
    UserId varchar(20) NULL,
    AssessDate datetime NULL,
    ReportDate datetime NULL
)

-- Each admission's (PatientType "I") or visit's ("O") balance as of a closing date.
CREATE TABLE tbVelkClosingBalance (
    ClosingDate datetime NOT NULL,
    PatientType varchar(1) NOT NULL,
    IDNum varchar(10) NOT NULL,
    HospNum varchar(8) NULL,
    AccountNum varchar(20) NULL,
    Charges money NOT NULL,
    Credits money NOT NULL,
    Balance money NOT NULL
)

CREATE INDEX ixVelkClosingBalance_Date ON tbVelkClosingBalance (ClosingDate, PatientType)

-- The balances being computed, before they replace the closing date's rows.
CREATE TABLE tbVelkClosingWork (
    ClosingDate datetime NOT NULL,
    PatientType varchar(1) NOT NULL,
    IDNum varchar(10) NOT NULL,
    HospNum varchar(8) NULL,
    AccountNum varchar(20) NULL,
    Charges money NOT NULL,
    Credits money NOT NULL,
    Balance money NOT NULL
)

-- The fiscal aging of one user's run: each account's balance as of the report date, aged
-- by the discharge date.
CREATE TABLE tbVelkARSummaryReport (
    EmployeeCode varchar(20) NOT NULL,
    ReportDate datetime NOT NULL,
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    BusinessClass varchar(100) NULL,
    AgeCurrent money NOT NULL,
    Age30Day money NOT NULL,
    Age60Day money NOT NULL,
    Age90Day money NOT NULL,
    Age120Day money NOT NULL,
    Balance money NOT NULL
)

CREATE INDEX ixVelkARSummaryReport_Employee ON tbVelkARSummaryReport (EmployeeCode)

-- The comparative credit and collection report: each account's charges and collections of
-- a month beside those of the month before.
CREATE TABLE tbVelkCreditCollectionComparative (
    StartDate datetime NOT NULL,
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    Charges money NOT NULL,
    Collections money NOT NULL,
    PrevCharges money NOT NULL,
    PrevCollections money NOT NULL
)

-- The receivables a purge is removing, while it runs.
CREATE TABLE tbVelkPurgeWork (
    IDNum varchar(10) NOT NULL PRIMARY KEY
)
