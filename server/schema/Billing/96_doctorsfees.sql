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
    PostedDate datetime NULL,
    DocNumber varchar(9) NULL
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
