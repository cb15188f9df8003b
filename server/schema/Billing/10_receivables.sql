-- Billing: the receivable rows of this system, their charge lines and the counters and
-- signatories that the shared procedures read.

-- An admission or visit is a receivable of this system only while it has a row here.
CREATE TABLE tbVelkMaster (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    HospNum varchar(8) NULL,
    PatientType varchar(1) NULL,
    AccountNum varchar(20) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL,
    DueDate datetime NULL,
    GuarantorName varchar(50) NULL,
    GuarantorAddress varchar(100) NULL,
    GuarantorEmployer varchar(50) NULL,
    GuarantorTelNum varchar(30) NULL,
    EmployerAddress varchar(100) NULL,
    Age varchar(10) NULL,
    CreditLimit money NULL,
    Card money NULL,
    [Check] money NULL,
    LOA money NULL,
    ARCollectorID varchar(10) NULL,
    isMultiple bit NULL,
    AccountStatus varchar(1) NULL,
    UserID varchar(20) NULL,
    ARDate datetime NULL,
    LastUpdateAR datetime NULL,
    -- When the first collection notice (or the reminder letter) and the second went out.
    FirstReminderDate datetime NULL,
    SecondReminderdate datetime NULL,
    -- The bill's paying account: the account it names, or the patient's own hospital number
    -- where it names none. Every reader that compares or groups bills by account reads this
    -- one column, so that a bill with a blank account is the patient's in all of them. Kept
    -- with the row when it is written: a reader that goes through every bill of a period
    -- reads it as cheaply as the account itself.
    PayingAccount AS (IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), HospNum)) PERSISTED
)

CREATE INDEX ixVelkMaster_HospNum ON tbVelkMaster (HospNum)
CREATE INDEX ixVelkMaster_AccountNum ON tbVelkMaster (AccountNum)
CREATE INDEX ixVelkMaster_PayingAccount ON tbVelkMaster (PayingAccount)

-- Charge lines of in-patient admissions and of out-patient visits. A line issued from a stock
-- location (drugs and medicines) carries that location; LGRP is the line's ledger group. A
-- line posted by a package deal carries the package mark "PK" and the package's code; a
-- reversed package line, and the line that reverses it, carry "PR". A line carried from an
-- out-patient visit into the admission it was consolidated into, and the line that took it
-- off the visit, both carry the visit's number (ConsolidatedFrom), so that unconsolidating
-- finds and removes exactly those lines.
CREATE TABLE tbBillDailyBill (
    LineID int IDENTITY(1,1) PRIMARY KEY,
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
    ARDisbursement varchar(2) NULL,
    ARDisbursementDate datetime NULL,
    ManualReceiptDate datetime NULL,
    CutOffDate datetime NULL,
    LocationID varchar(10) NULL,
    LGRP varchar(1) NULL,
    PackageMark varchar(2) NULL,
    PackageCode varchar(10) NULL,
    ConsolidatedFrom varchar(10) NULL,
    -- The line's kind (tbVelkLineKind's KindNo) as fn_VELK_LineKind gives it from the table of
    -- line kinds: set by the schema's triggers when the line is written and again when its
    -- code's kind or group changes, so that the readers of many lines join the kind's row by
    -- this number (see vwVelkInPatientLines) instead of working the rule out for each line.
    LineKindNo int NULL
)

CREATE INDEX ixBillDailyBill_IDNum ON tbBillDailyBill (IDNum)

CREATE TABLE tbBillOPDailyOut (
    LineID int IDENTITY(1,1) PRIMARY KEY,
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
    ARDisbursement varchar(2) NULL,
    ARDisbursementDate datetime NULL,
    ManualReceiptDate datetime NULL,
    CutOffDate datetime NULL,
    LocationID varchar(10) NULL,
    LGRP varchar(1) NULL,
    PackageMark varchar(2) NULL,
    PackageCode varchar(10) NULL,
    ConsolidatedFrom varchar(10) NULL,
    -- As tbBillDailyBill's.
    LineKindNo int NULL
)

CREATE INDEX ixBillOPDailyOut_IDNum ON tbBillOPDailyOut (IDNum)

-- Requests of the hospital's departments (laboratory, x-ray, ...) not yet charged or
-- cancelled. Status "P" is pending.
CREATE TABLE tbBillPendingRequest (
    RequestID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    RequestDate datetime NULL,
    RefNum varchar(20) NULL,
    DeptCode varchar(5) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    RequestedBy varchar(20) NULL,
    Status varchar(1) NULL
)

CREATE INDEX ixBillPendingRequest_IDNum ON tbBillPendingRequest (IDNum)

-- Invoices (transmittals) of the paying accounts, one row per admission and account; the
-- series ("IPD" or "OPD") where a site numbers the two apart.
CREATE TABLE tbVelkInvoiceDetail (
    InvoiceNumber varchar(20) NOT NULL,
    IDNum varchar(10) NOT NULL,
    AccountNum varchar(20) NOT NULL,
    Amount money NULL,
    Series varchar(3) NULL
)

CREATE INDEX ixVelkInvoiceDetail_IDNum ON tbVelkInvoiceDetail (IDNum, AccountNum)

-- The last billing-statement numbers: the common series and the in-patient and
-- out-patient series of the sites that keep two.
CREATE TABLE tbVelkBSNum (
    BSNum int NULL,
    BSIPDNum int NULL,
    BSOPDNum int NULL
)

-- The last charge-slip number (one row).
CREATE TABLE tbBillChargeSlip (
    LastChargeSlipNumber int NULL
)

-- The credit and collection office: its head and the head's title, the head's name as
-- site TOBEX prints it, and the five collectors who sign collection letters (one row).
CREATE TABLE tbVelkARInfo (
    CollectionHead varchar(100) NULL,
    Title varchar(100) NULL,
    HeadName varchar(100) NULL,
    FirstCollector varchar(100) NULL,
    SecondCollector varchar(100) NULL,
    ThirdCollector varchar(100) NULL,
    FourthCollector varchar(100) NULL,
    FifthCollector varchar(100) NULL
)
