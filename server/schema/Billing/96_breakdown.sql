-- Billing: the breakdown of an admission's bill among its payers and the HMO marks of its
-- charge lines.

-- The split of each hospital-charge and professional-fee line of an admission between its
-- primary account (HMO), its secondary account (HMO2 at the sites with two HMOs) and what
-- neither pays (Excess), with the incremental costs of the two accounts. The partition windows
-- store every line shown in place of the admission's rows whenever they differ from them; a
-- line that leaves the admission takes its rows with it.
CREATE TABLE tbBillHMOCharges (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    Amount money NULL,
    PHIC money NULL,
    HMO money NULL,
    Excess money NULL,
    Discount money NULL,
    DrCr varchar(1) NULL,
    LGRP varchar(1) NULL,
    Payment money NULL,
    MedicareType varchar(1) NULL,
    HMO2 money NULL,
    PrimaryAccount varchar(20) NULL,
    SecondaryAccount varchar(20) NULL,
    PrimaryInCost money NULL,
    SecondaryInCost money NULL,
    TransDate datetime NULL
)

CREATE INDEX ixBillHMOCharges_IDNum ON tbBillHMOCharges (IDNum, RevenueID, ItemID)

-- The medicare (PHIC) benefit of an admission by medicare category of its charges.
CREATE TABLE tbBillMedicareShare (
    IDNum varchar(10) NOT NULL,
    MedicareType varchar(1) NOT NULL,
    PHIC money NULL,
    PRIMARY KEY (IDNum, MedicareType)
)

-- The doctors' fees moved from an admission's primary account to another of its paying
-- accounts (the secondary account of the breakdown, a partition), with the fee line's
-- revenue code where the site sends it.
CREATE TABLE tbVelkProfFeeTransfer (
    TransferID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    ItemID varchar(20) NULL,
    ToAccount varchar(20) NULL,
    FromAccount varchar(20) NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    TransDate datetime NULL,
    RevenueID varchar(5) NULL
)
-- The share rule reads the moves of the bills it works on.
CREATE INDEX ixVelkProfFeeTransfer_IDNum ON tbVelkProfFeeTransfer (IDNum)

-- The HMO marks of an admission's charge lines: isHMO "" not for the HMO, "1" for the HMO,
-- "2" locked. A row is made when its line is first marked and kept; the line's amount and
-- quantity are read from the line itself when listed, totalled or printed (TransDate, Quantity
-- and Amount here are what older data folders copied and are not read).
CREATE TABLE tmpHMO (
    IDNum varchar(10) NULL,
    Refnum varchar(20) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    TransDate datetime NULL,
    Quantity float NULL,
    Amount money NULL,
    isHMO varchar(1) NULL
)

CREATE INDEX ixtmpHMO_IDNum ON tmpHMO (IDNum, Refnum, RevenueID, ItemID)

-- The charge lines of the statements by department, of transaction entry and of the
-- doctor-line deletion: the non-drug lines and the drug lines (those issued from a stock
-- location), of admissions and of out-patient visits.
CREATE VIEW BillingOthersSOA AS
    SELECT LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
        IsNull(LGRP, '') AS LGRP, PostingCode, AccountNum
    FROM tbBillDailyBill WHERE IsNull(LocationID, '') = ''

CREATE VIEW BillingDrugsSOA AS
    SELECT IDNum, RefNum, RevenueID, ItemID, TransDate, Quantity, Amount, DrCr, LocationID
    FROM tbBillDailyBill WHERE IsNull(LocationID, '') <> ''

CREATE VIEW OPBillingOthersSOA AS
    SELECT LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr,
        IsNull(LGRP, '') AS LGRP, PostingCode, AccountNum
    FROM tbBillOPDailyOut WHERE IsNull(LocationID, '') = ''

CREATE VIEW OPBillingDrugsSOA AS
    SELECT IDNum, RefNum, RevenueID, ItemID, TransDate, Quantity, Amount, DrCr, LocationID
    FROM tbBillOPDailyOut WHERE IsNull(LocationID, '') <> ''
