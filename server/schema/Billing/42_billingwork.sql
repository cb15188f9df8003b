-- Billing: the billing program's work tables (statement lines, bill footers and totals), the
-- receivable rows and details of the admissions, the run logs and the discharge summaries.

-- The statement-of-account lines of one user, numbered; each user clears his own.
CREATE TABLE tbBillSOALine (
    UserID varchar(20) NULL,
    LineNumber int NULL,
    SOALine varchar(255) NULL
)

-- The footer of an admission's bill: seven lines and the seven users who signed them.
-- PatientType "I" in-patient, "O" out-patient.
CREATE TABLE tbBillBillFooter (
    IDNum varchar(10) NOT NULL,
    PatientType varchar(1) NOT NULL,
    Footer1 varchar(80) NULL,
    Footer2 varchar(80) NULL,
    Footer3 varchar(80) NULL,
    Footer4 varchar(80) NULL,
    Footer5 varchar(80) NULL,
    Footer6 varchar(80) NULL,
    Footer7 varchar(80) NULL,
    UserID1 varchar(20) NULL,
    UserID2 varchar(20) NULL,
    UserID3 varchar(20) NULL,
    UserID4 varchar(20) NULL,
    UserID5 varchar(20) NULL,
    UserID6 varchar(20) NULL,
    UserID7 varchar(20) NULL,
    PRIMARY KEY (IDNum, PatientType)
)

-- The in-patients' bill totals, one row per patient, filled row by row and emptied as a whole.
CREATE TABLE tbBillInpatientTotalBill (
    IDNum varchar(10) NULL,
    PatientName varchar(100) NULL,
    Room varchar(10) NULL,
    AttendingDoctor varchar(100) NULL,
    CreditLine money NULL,
    Balance money NULL,
    AccountNum varchar(20) NULL,
    TotalDeposit money NULL,
    TotalPayment money NULL,
    Station varchar(20) NULL,
    CreditMemoAndDeposit money NULL,
    Remarks varchar(255) NULL,
    AdmDate datetime NULL,
    HospNum varchar(8) NULL,
    UserID varchar(20) NULL
)

-- The days the automatic room-and-board run and the automatic out-patient receivable posting ran.
CREATE TABLE tbBillAutoRoomLog (
    LastLog datetime NULL
)

CREATE TABLE tbVelkAutoReceivableLog (
    LastLog datetime NULL
)

-- An admission's receivable under one paying account.
CREATE TABLE tbVelkReceivable (
    IDNum varchar(10) NOT NULL,
    HospNum varchar(8) NULL,
    AccountNum varchar(20) NOT NULL,
    ARDate datetime NULL,
    Amount money NULL,
    Invoiced smallint NULL,
    PRIMARY KEY (IDNum, AccountNum)
)

-- The detail lines of an admission's receivable.
CREATE TABLE tbVelkReceivableDetails (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    AccountNum varchar(20) NULL,
    Description varchar(100) NULL,
    Quantity float NULL,
    Amount money NULL,
    TransDate datetime NULL,
    RefNum varchar(20) NULL,
    LineType varchar(10) NULL
)

-- A user's work lists of discharged receivables, discharge summary and out-patient services.
CREATE TABLE tbVelkReceivableDischarges (
    IDNum varchar(10) NULL,
    UserID varchar(20) NULL
)

CREATE TABLE tbVelkDischargesSummary (
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    PatientName varchar(100) NULL,
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    RefNum varchar(20) NULL,
    Description varchar(100) NULL,
    HospitalBill money NULL,
    MedicalFee money NULL,
    Remarks varchar(255) NULL,
    AdmDate varchar(20) NULL,
    AdmTime varchar(20) NULL,
    DcrDate varchar(20) NULL,
    DcrTime varchar(20) NULL,
    BillPart varchar(1) NULL,
    UserID varchar(20) NULL
)

CREATE TABLE tbVelkSummaryOfOPDServices (
    PatientName varchar(100) NULL,
    HospNum varchar(8) NULL,
    AccountNum varchar(20) NULL,
    Room money NULL,
    Nursery money NULL,
    Operating money NULL,
    Delivery money NULL,
    Recovery money NULL,
    Xray money NULL,
    Central money NULL,
    Laboratory money NULL,
    Pharmacy money NULL,
    Rehab money NULL,
    Ultra money NULL,
    Others money NULL,
    Medicare money NULL,
    Discount money NULL,
    Payment money NULL,
    ProfFee money NULL,
    UserID varchar(20) NULL
)

-- Whether an examination item of a revenue centre is locked ("Y" in Fixed).
CREATE TABLE tbBillExamStatus (
    RevenueID varchar(5) NOT NULL,
    ItemID varchar(20) NOT NULL,
    Fixed varchar(1) NULL,
    PRIMARY KEY (RevenueID, ItemID)
)
