-- Billing: the doctors' professional fees the cashiers collected, and the numbered runs of
-- the medical-fee collection report.

-- One row per receipt and doctor: what a cashier received for a doctor's fee on an
-- admission, how it was paid and, once disbursed, the posting marks.
CREATE TABLE tbVelkDoctorsFeeCollected (
    CollectionID int IDENTITY(1,1) PRIMARY KEY,
    RefNum varchar(20) NULL,        -- the official receipt
    TransDate datetime NULL,        -- the day it was received
    DoctorID varchar(10) NULL,
    IDNum varchar(10) NULL,         -- the admission or visit
    HospNum varchar(8) NULL,
    AccountNum varchar(20) NULL,    -- the paying account
    ReceivedBy varchar(20) NULL,    -- the receiving cashier's employee code
    ClassCode varchar(1) NULL,      -- the patient's class letter
    TransType varchar(2) NULL,      -- CA cash, CH check, CD card
    Amount money NULL,
    TaxRate float NULL,
    CardNumber varchar(30) NULL,
    CheckNumber varchar(30) NULL,
    Bank varchar(40) NULL,
    CardCheckDate datetime NULL,    -- the card slip's or the check's date
    ChargePercent float NULL,       -- what the card company or the bank keeps, in percent
    ClearingDays int NULL,          -- days the card or check takes to clear
    Remarks varchar(60) NULL,
    PostedDate datetime NULL,       -- set when the fee is paid out to the doctor
    DocNumber varchar(9) NULL       -- the posted disbursement that filed it
)

CREATE INDEX ixVelkDoctorsFeeCollected_Doctor ON tbVelkDoctorsFeeCollected (DoctorID, IDNum)
CREATE INDEX ixVelkDoctorsFeeCollected_Date ON tbVelkDoctorsFeeCollected (TransDate)

-- A medical-fee collection run: the period, the cashier ("ALL" for every cashier) and the
-- doctors' category it covered, under its eight-digit control number.
CREATE TABLE tbVelkMedicalFeeCollection (
    ControlNo varchar(8) NOT NULL PRIMARY KEY,
    UserId varchar(20) NULL,
    StartDate datetime NULL,
    EndDate datetime NULL,
    DocCategory varchar(10) NULL,
    SavedOn datetime NULL
)
