-- Build_File: the master files that the look-up windows and classes read.

-- Revenue codes (the departments and charge groups of the hospital).
CREATE TABLE tbCoRevenueCode (
    RevenueID varchar(5) NOT NULL PRIMARY KEY,
    ItemName varchar(100) NULL,
    Status varchar(1) NULL
)

CREATE INDEX ixCoRevenueCode_ItemName ON tbCoRevenueCode (ItemName)

-- Doctors' categories (the fee class a doctor's services are billed under).
CREATE TABLE tbCoDocCategory (
    CategoryID varchar(10) NOT NULL PRIMARY KEY,
    Category varchar(50) NULL
)

CREATE INDEX ixCoDocCategory_Category ON tbCoDocCategory (Category)

-- Doctors' professional-fee items: the billable services of one doctor with their amount.
-- DoctorID is text as in tbCoDoctor, so an id with leading zeros keeps them.
CREATE TABLE tbCoDoctorBill (
    DoctorBillID int NOT NULL PRIMARY KEY,
    DoctorID varchar(10) NULL,
    Description varchar(100) NULL,
    Amount money NULL
)

CREATE INDEX ixCoDoctorBill_DoctorID ON tbCoDoctorBill (DoctorID, Description)

-- Examinations and other charge items of a revenue code, with their rates by the patient's
-- rate class (RateA to RateH) and the doctors' fees of the item by class (ProfFeeA to E).
CREATE TABLE tbCoExam (
    RevenueID varchar(5) NOT NULL,
    ExamID varchar(20) NOT NULL,
    Description varchar(100) NULL,
    SectionID varchar(10) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL,
    RateF money NULL,
    RateG money NULL,
    RateH money NULL,
    ProfFeeA money NULL,
    ProfFeeB money NULL,
    ProfFeeC money NULL,
    ProfFeeD money NULL,
    ProfFeeE money NULL,
    PRIMARY KEY (RevenueID, ExamID)
)

CREATE INDEX ixCoExam_Description ON tbCoExam (Description)

-- Sections of a revenue code (the laboratory's chemistry section, for instance).
CREATE TABLE tbCoSection (
    SectionID varchar(10) NOT NULL,
    RevenueID varchar(5) NOT NULL,
    Section varchar(100) NULL,
    PRIMARY KEY (SectionID, RevenueID)
)
