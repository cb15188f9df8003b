-- Billing: the bank's payroll records of a disbursement and the remittance dates set on
-- posted disbursements.

-- The records of the bank payroll file last made: one per doctor with a bank account, the
-- fixed-width record the bank reads. One table for every workstation: the bank-file
-- reports take no parameters and read what the last run left.
CREATE TABLE tbVelkBankRemittance (
    DoctorID varchar(10) NOT NULL PRIMARY KEY,
    DoctorName varchar(60) NULL,
    BankAccount varchar(30) NULL,
    NetAmount money NULL,
    Record varchar(69) NULL
)

-- One row per remittance date set on a posted disbursement: the history of the dates.
CREATE TABLE tbVelkRemittanceLog (
    LogID int IDENTITY(1,1) PRIMARY KEY,
    Transdate datetime NULL,
    DocNum varchar(9) NULL,
    RemittanceDate datetime NULL,
    UserID varchar(20) NULL
)
