-- Patient_Data: the hospital's patients (one master row per person for life), their
-- confinements (in-patient admissions) and out-patient visits, and the counters that
-- issue their numbers.

-- One row per person; HospNum is the hospital number, kept for life. Town and province
-- come from the zip code (Build_File..tbcoAddress).
CREATE TABLE tbMaster (
    HospNum varchar(8) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    Sex varchar(1) NULL,
    BirthDate datetime NULL,
    BirthPlace varchar(100) NULL,
    Age int NULL,
    CivilStatus varchar(1) NULL,
    HouseStreet varchar(100) NULL,
    Barangay varchar(100) NULL,
    ZipCode varchar(10) NULL,
    TelNum varchar(30) NULL,
    SSSGSIS varchar(30) NULL,
    NationalityID varchar(10) NULL,
    ReligionID varchar(10) NULL,
    SpouseName varchar(100) NULL,
    FatherName varchar(100) NULL,
    MotherName varchar(100) NULL,
    AccountNum varchar(20) NULL,
    PatientStatus varchar(1) NULL,
    SeqNum varchar(20) NULL,
    SeniorCitizenID varchar(30) NULL,
    UserID varchar(20) NULL,
    DateCreated datetime NULL,
    SeniorCitizen bit NULL
)

-- The patient search finds names in this index and reads the names and the hospital
-- number from it alone, without going to the table's rows.
CREATE INDEX ixMaster_FullName ON tbMaster (LastName, FirstName, MiddleName, HospNum)
CREATE INDEX ixMaster_FirstName ON tbMaster (FirstName)
CREATE INDEX ixMaster_BirthDate ON tbMaster (BirthDate)

-- One row per in-patient admission (a numeric IDNum; a temporary admission number "T..."
-- until the admitting office gives the real one).
CREATE TABLE tbPatient (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    HospNum varchar(8) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL,
    AccountNum varchar(20) NULL,
    RoomID varchar(10) NULL,
    Age int NULL,
    AttendingDr1 varchar(10) NULL,
    Guarantor varchar(50) NULL,
    GuarantorAddress varchar(100) NULL,
    GuarantorTelNum varchar(30) NULL,
    GuarantorEmployer varchar(50) NULL,
    CreditLine money NULL,
    AdmittingClerk varchar(20) NULL,
    BillingClerk varchar(20) NULL,
    DischargeClerk varchar(20) NULL,
    isMultiple bit NULL,
    BadDebt bit NULL,
    isPHIC bit NULL,
    isAdjust bit NULL,
    ControlNum varchar(20) NULL,
    SOAUserName varchar(50) NULL,
    ARDate datetime NULL,
    LastUpdatedAR datetime NULL,
    WatcherRate money NULL,
    RoomRate money NULL
)

-- A patient's admissions with what the patient search lists of them, read from the
-- index alone.
CREATE INDEX ixPatient_HospNumList ON tbPatient (HospNum, IDNum, AdmDate, DcrDate, BillingDate, AccountNum)
CREATE INDEX ixPatient_DcrDate ON tbPatient (DcrDate)

-- The second half of an in-patient admission's row: credit line, remarks, package and
-- the senior-citizen flag.
CREATE TABLE tbPatient2 (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    CreditLine money NULL,
    Remarks varchar(255) NULL,
    PackageID varchar(10) NULL,
    SeniorCitizen bit NULL
)

-- One row per out-patient visit ("P" and a number). AdmNum is the in-patient admission
-- a visit was consolidated into.
CREATE TABLE tbOutPatient (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    HospNum varchar(8) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL,
    AccountNum varchar(20) NULL,
    Age int NULL,
    DoctorID1 varchar(10) NULL,
    AdmittingClerk1 varchar(20) NULL,
    BillingClerk varchar(20) NULL,
    isMultiple bit NULL,
    BadDebt bit NULL,
    isPHIC bit NULL,
    isAdjust bit NULL,
    ControlNum varchar(20) NULL,
    SOAUserName varchar(50) NULL,
    AdmNum varchar(10) NULL,
    Remarks varchar(255) NULL,
    PackageID varchar(10) NULL,
    ARDate datetime NULL,
    LastUpdatedAR datetime NULL
)

-- A patient's visits with what the patient search lists of them, read from the index alone.
CREATE INDEX ixOutPatient_HospNumList ON tbOutPatient (HospNum, IDNum, AdmDate, DcrDate, BillingDate, AccountNum)
CREATE INDEX ixOutPatient_DcrDate ON tbOutPatient (DcrDate)

-- The last numbers issued: hospital numbers, out-patient visits and temporary admissions.
-- One row; the number procedures advance it inside their own transaction.
CREATE TABLE tbAdmLastNumber (
    LastHospNum int NULL,
    LastOPDNum int NULL,
    LastTempIDNum int NULL
)
