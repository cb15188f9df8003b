-- Billing: the documents of the credit and collection office on a receivable account, each
-- kept per admission (IDNum): the collection letters and the notices on a promissory note,
-- the chattel and real-estate mortgages, the endorsements and their counter, and the
-- hospital's officials who sign them.

CREATE TABLE tbVelkAuctionLetter (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    PayeeName varchar(160) NULL,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    AuctionDate datetime NULL,
    AuctionTime varchar(8) NULL,
    IssueDate datetime NULL
)

-- The first notice on a promissory note: the amount due and the dates as the notice words them.
CREATE TABLE tbVelkProNoteFirstNotice (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    Amount money NULL,
    Confinement varchar(100) NULL,
    DueDate varchar(50) NULL,
    NoticeDate varchar(50) NULL,
    PatientName varchar(160) NULL,
    PayeeName varchar(160) NULL,
    Settlement varchar(200) NULL
)

CREATE TABLE tbVelkProNoteSecondNotice (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    TotalOutstanding money NULL,
    AsOfDate varchar(50) NULL,
    Confinement varchar(100) NULL,
    DateRange varchar(100) NULL,
    DueDate varchar(50) NULL,
    Interest varchar(50) NULL,
    NoticeDate varchar(50) NULL,
    OutstandingAccount varchar(50) NULL,
    OutstandingAccountAsOf varchar(50) NULL,
    PatientName varchar(160) NULL,
    PayeeName varchar(160) NULL,
    TotalOutstandingAccount varchar(50) NULL,
    TotalOutstandingAccountAsOf varchar(50) NULL
)

-- The third notice: up to five doctors with their fees, the hospital bill and the interest.
CREATE TABLE tbVelkProNoteThirdNotice (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    Confinement varchar(100) NULL,
    Doctor1 varchar(100) NULL,
    Doctor2 varchar(100) NULL,
    Doctor3 varchar(100) NULL,
    Doctor4 varchar(100) NULL,
    Doctor5 varchar(100) NULL,
    DoctorFee1 money NULL,
    DoctorFee2 money NULL,
    DoctorFee3 money NULL,
    DoctorFee4 money NULL,
    DoctorFee5 money NULL,
    HospitalBill money NULL,
    HospitalBillAsOf datetime NULL,
    Interest money NULL,
    InterestEndDate datetime NULL,
    InterestStartDate datetime NULL,
    TotalAccountDueAsOf datetime NULL,
    NoticeDate varchar(50) NULL,
    FullName varchar(160) NULL
)

CREATE TABLE tbVelkDemandLetter (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    PayeeName varchar(160) NULL,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL
)

-- The demand letter as the Dorvel branch words it, dated when issued.
CREATE TABLE tbVelkDemandLetterDorvel (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    PayeeName varchar(160) NULL,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    IssueDate datetime NULL
)

-- The letter to a patient who left without settling; PayWithin is the days given to pay.
CREATE TABLE tbVelkAbscondedLetter (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    PayeeName varchar(160) NULL,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    IssueDate datetime NULL,
    PayWithin int NULL
)

-- A motor vehicle pledged by a mortgagor for an admission's account.
CREATE TABLE tbVelkChattel (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    Mortgagor varchar(160) NULL,
    Residence varchar(200) NULL,
    POAddress varchar(200) NULL,
    Make varchar(50) NULL,
    MotorNum varchar(50) NULL,
    ChassisNum varchar(50) NULL,
    PlateNum varchar(20) NULL,
    Color varchar(30) NULL,
    DocNum varchar(20) NULL,
    PageNum varchar(20) NULL,
    BookNum varchar(20) NULL,
    ResCertNum varchar(30) NULL,
    ResCertIssuedIn varchar(100) NULL,
    ResCertIssuedOn datetime NULL,
    Amount money NULL,
    ChattelDate datetime NULL,
    Witness varchar(160) NULL
)

-- A piece of land mortgaged for an admission's account: its boundaries, title, the
-- mortgagor's tax certificates and sixteen free-text lines kept as typed.
CREATE TABLE tbVelkMortgage (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    Mortgagor varchar(160) NULL,
    Address1 varchar(200) NULL,
    Address2 varchar(200) NULL,
    LandSite varchar(200) NULL,
    TaxNum varchar(50) NULL,
    Amount money NULL,
    Period int NULL,
    North varchar(100) NULL,
    South varchar(100) NULL,
    East varchar(100) NULL,
    West varchar(100) NULL,
    Kind varchar(50) NULL,
    Area varchar(50) NULL,
    MortgageDate datetime NULL,
    CommTaxNum1 varchar(30) NULL,
    IssuedIn1 varchar(100) NULL,
    IssuedOn1 datetime NULL,
    CommTaxNum2 varchar(30) NULL,
    IssuedIn2 varchar(100) NULL,
    IssuedOn2 datetime NULL,
    Witness varchar(160) NULL,
    AckDate datetime NULL,
    TitleNum varchar(50) NULL,
    CaseNum varchar(50) NULL,
    CADNum varchar(50) NULL,
    Line1 varchar(200) NULL,
    Line2 varchar(200) NULL,
    Line3 varchar(200) NULL,
    Line4 varchar(200) NULL,
    Line5 varchar(200) NULL,
    Line6 varchar(200) NULL,
    Line7 varchar(200) NULL,
    Line8 varchar(200) NULL,
    Line9 varchar(200) NULL,
    Line10 varchar(200) NULL,
    Line11 varchar(200) NULL,
    Line12 varchar(200) NULL,
    Line13 varchar(200) NULL,
    Line14 varchar(200) NULL,
    Line15 varchar(200) NULL,
    LotNum varchar(50) NULL,
    Line16 varchar(200) NULL
)

-- An account endorsed for collection: its invoice number, the amount, who endorsed it
-- and when (the workstation's date), and the period it covers as worded.
CREATE TABLE tbVelkEndorsement (
    InvoiceNum varchar(20) NOT NULL,
    PatientName varchar(160) NULL,
    IDNum varchar(10) NOT NULL,
    AccountNum varchar(20) NOT NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    EndorsementDate datetime NULL,
    DateRange varchar(100) NULL
)

CREATE INDEX ixVelkEndorsement_IDNum ON tbVelkEndorsement (IDNum)

-- The last endorsement number issued (one row), advanced on the server by one.
CREATE TABLE tbVelkLastEndorsementNumber (
    LastInvoiceNum varchar(20) NULL
)

-- The hospital's officials who sign the office's documents (one row).
CREATE TABLE tbBillHospitalOfficials (
    Owner varchar(100) NULL,
    OIC varchar(100) NULL,
    Accountant varchar(100) NULL,
    ARHead varchar(100) NULL,
    Attorney varchar(100) NULL
)
