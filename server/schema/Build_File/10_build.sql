-- Build_File: the hospital's code files that patients and receivables refer to.

-- Paying accounts: companies, HMOs, employees' accounts and the like, keyed by AccountNum.
-- Status "A" is an active account. Class "S" marks the accounts of the medicine benefit,
-- "H" the HMOs. DepartmentID is the department an employee's account belongs to.
CREATE TABLE tbCoCompany (
    AccountNum varchar(20) NOT NULL PRIMARY KEY,
    Company varchar(100) NULL,
    Address varchar(200) NULL,
    TelNum varchar(30) NULL,
    Officer varchar(100) NULL,
    Position varchar(100) NULL,
    Class varchar(1) NULL,
    BusinessClassID varchar(10) NULL,
    Status varchar(1) NULL,
    isEmployee bit NULL,
    EmployeeID varchar(20) NULL,
    CreditLimit money NULL,
    DepartmentID varchar(10) NULL,
    Housestreet varchar(100) NULL,
    Barangay varchar(100) NULL,
    ZipCode varchar(10) NULL,
    TIN varchar(30) NULL,
    VAT varchar(30) NULL,
    Phone varchar(30) NULL,
    Fax varchar(30) NULL,
    CardCode varchar(40) NULL,
    ContactPerson varchar(100) NULL,
    CompanyDiscount float NULL,
    CompanyID varchar(20) NULL
)

CREATE INDEX ixCoCompany_Company ON tbCoCompany (Company)

-- Zip codes with their town and province.
CREATE TABLE tbcoAddress (
    ZipCode varchar(10) NOT NULL PRIMARY KEY,
    Town varchar(100) NULL,
    Province varchar(100) NULL
)

-- The hospital's rooms: daily rate and rate class.
CREATE TABLE tbCoRoom (
    RoomID varchar(10) NOT NULL PRIMARY KEY,
    RoomRate money NULL,
    RoomClassID varchar(1) NULL,
    Status varchar(1) NULL
)

CREATE TABLE tbCoReligion (
    ReligionID varchar(10) NOT NULL PRIMARY KEY,
    Religion varchar(50) NULL
)

CREATE TABLE tbCoNationality (
    NationalityID varchar(10) NOT NULL PRIMARY KEY,
    Nationality varchar(50) NULL
)

-- Doctors: the doctor build file that patients' records and the other programs pick
-- doctors from, with each doctor's particulars, clinic schedules (schedday1 Monday to
-- schedday7 Sunday), flags ("Y" or "N" texts; isResident and isCourtesy bits), status
-- ("A" active, "I" inactive) and clinic rental figures.
CREATE TABLE tbCoDoctor (
    DoctorID varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    commoncode varchar(4) NULL,
    Sex varchar(1) NULL,
    doctoraddress varchar(100) NULL,
    TelNo varchar(20) NULL,
    License varchar(20) NULL,
    PMCC varchar(30) NULL,
    TaxNumber varchar(20) NULL,
    Status varchar(1) NULL,
    Title varchar(40) NULL,
    Visiting varchar(1) NULL,
    isForOpdCheckup varchar(1) NULL,
    HouseCase varchar(1) NULL,
    BankAccount varchar(20) NULL,
    SpecializationID varchar(4) NULL,
    SpecializationID2 varchar(4) NULL,
    SpecializationID3 varchar(4) NULL,
    DrClinic varchar(20) NULL,
    CategoryID varchar(4) NULL,
    ClinicInfo varchar(255) NULL,
    Birthday datetime NULL,
    EmailAdd varchar(35) NULL,
    PhilHealthNum varchar(20) NULL,
    PMANum varchar(20) NULL,
    TinNum varchar(20) NULL,
    CellNum varchar(35) NULL,
    schedday1 varchar(100) NULL,
    schedday2 varchar(100) NULL,
    schedday3 varchar(100) NULL,
    schedday4 varchar(100) NULL,
    schedday5 varchar(100) NULL,
    schedday6 varchar(100) NULL,
    schedday7 varchar(100) NULL,
    WithholdingTax float NULL,
    CardCode varchar(40) NULL,
    DoctorInfo varchar(50) NULL,
    GrossRental float NULL,
    LightBill float NULL,
    TelBill float NULL,
    WaterBill float NULL,
    Cable float NULL,
    RoomId varchar(10) NULL,
    RentalWTax float NULL,
    ElectricRate float NULL,
    RentalVAT float NULL,
    isResident bit NULL,
    isCourtesy bit NULL
)

CREATE INDEX ixCoDoctor_Name ON tbCoDoctor (LastName, FirstName, MiddleName)
