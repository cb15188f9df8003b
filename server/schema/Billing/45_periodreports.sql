-- Tables the period reports read and the maintenance runs write.

-- Discount details saved by the discount computation: one row per admission, discount type
-- and revenue (or item), under the control number of the save. A doctor's referral discount
-- (DiscountCode "DR") names the referring doctor.
CREATE TABLE tbBillDiscountDetails (
    DetailID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    PatientType varchar(1) NULL,
    DiscountCode varchar(2) NULL,
    Description varchar(100) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    PHIC money NULL,
    Discount money NULL,
    ControlNum varchar(20) NULL,
    AccountNum varchar(20) NULL,
    TransDate datetime NULL,
    UserID varchar(20) NULL,
    DoctorID varchar(10) NULL
)

CREATE INDEX ixBillDiscountDetails_IDNum ON tbBillDiscountDetails (IDNum, DiscountCode)

-- Charge lines moved out of the daily tables by the transfer of old transactions: the
-- lines of admissions and visits that were fully settled, with the day they were moved.
CREATE TABLE tbBillDailyBillHistory (
    LineID int NULL,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    TransDate datetime NULL,
    RoomID varchar(10) NULL,
    DrCr varchar(1) NULL,
    PostingCode varchar(10) NULL,
    AccountNum varchar(20) NULL,
    CutOffDate datetime NULL,
    TransferDate datetime NULL
)

CREATE INDEX ixBillDailyBillHistory_IDNum ON tbBillDailyBillHistory (IDNum)

CREATE TABLE tbBillOPDailyOutHistory (
    LineID int NULL,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    TransDate datetime NULL,
    RoomID varchar(10) NULL,
    DrCr varchar(1) NULL,
    PostingCode varchar(10) NULL,
    AccountNum varchar(20) NULL,
    CutOffDate datetime NULL,
    TransferDate datetime NULL
)

CREATE INDEX ixBillOPDailyOutHistory_IDNum ON tbBillOPDailyOutHistory (IDNum)

-- The discharges prooflist of one day as the employee who prepared it last prepared it:
-- one row per admission discharged that day, with its charges, credits and balance.
CREATE TABLE tbVelkDischargeProoflist (
    EmployeeCode varchar(20) NOT NULL,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    PatientName varchar(150) NULL,
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    HospitalBill money NULL,
    ProfFee money NULL,
    Payments money NULL,
    Adjustments money NULL,
    Balance money NULL
)

CREATE INDEX ixVelkDischargeProoflist_Employee ON tbVelkDischargeProoflist (EmployeeCode)
