-- Billing: the tables of the main window's own reports: the co-maker file and the
-- promissory notes that name co-makers, the rows the consolidated receivable report is
-- filled with, and the posted professional-fee disbursements with the tax withheld.

-- Co-makers: the persons who sign a patient's promissory note with the patient.
CREATE TABLE tbVelkCoMaker (
    Code varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    Street varchar(100) NULL,
    ZipCode varchar(10) NULL,
    TelNo varchar(30) NULL,
    Relationship varchar(50) NULL,
    EmployerName varchar(100) NULL,
    EmployerAddress varchar(200) NULL,
    EmployerTelNo varchar(30) NULL,
    Remarks varchar(255) NULL,
    UserID varchar(20) NULL
)

CREATE INDEX ixVelkCoMaker_LastName ON tbVelkCoMaker (LastName, FirstName)

-- Promissory notes, one per admission: the amounts owed and deducted, the guarantees, the
-- additional lines, a schedule of up to seven payments, the staff who handled it, the maker
-- and up to four co-makers (codes of tbVelkCoMaker, the maker's and first co-maker's name,
-- address and telephone as they stood when saved) and the collateral flags. The note number
-- is one series over all notes.
CREATE TABLE tbVelkPromisory (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    HospNum varchar(8) NULL,
    PnNumber varchar(8) NULL,
    PromisoryDate datetime NULL,
    DueDate datetime NULL,
    Amount money NULL,
    Terms varchar(100) NULL,
    MakerCode varchar(10) NULL,
    CoMakerCode varchar(10) NULL,
    CoMaker3 varchar(10) NULL,
    CoMaker4 varchar(10) NULL,
    CoMaker5 varchar(10) NULL,
    Remarks varchar(1000) NULL,
    Collateral varchar(200) NULL,
    InterestRate float NULL,
    HospBill money NULL,
    ProfFee money NULL,
    ARBalance money NULL,
    loa money NULL,
    loaPF money NULL,
    CreditCard money NULL,
    MBF money NULL,
    deduction money NULL,
    Guarantee1 money NULL,
    Guarantee2 money NULL,
    Guarantee3 money NULL,
    Guarantee4 money NULL,
    Add1 varchar(100) NULL,
    Add2 varchar(100) NULL,
    Add3 varchar(100) NULL,
    Add4 varchar(100) NULL,
    Add5 varchar(100) NULL,
    Add6 varchar(100) NULL,
    Addval1 money NULL,
    Addval2 money NULL,
    Addval3 money NULL,
    Addval4 money NULL,
    Addval5 money NULL,
    Addval6 money NULL,
    Additional1 varchar(100) NULL,
    Additional2 varchar(100) NULL,
    Additional3 varchar(100) NULL,
    Additional4 varchar(100) NULL,
    Additional5 varchar(100) NULL,
    Additional6 varchar(100) NULL,
    AdditionalValue1 varchar(50) NULL,
    AdditionalValue2 varchar(50) NULL,
    AdditionalValue3 varchar(50) NULL,
    AdditionalValue4 varchar(50) NULL,
    AdditionalValue5 varchar(50) NULL,
    AdditionalValue6 varchar(50) NULL,
    Description1 varchar(100) NULL,
    Description2 varchar(100) NULL,
    Description3 varchar(100) NULL,
    Description4 varchar(100) NULL,
    Description5 varchar(100) NULL,
    Description6 varchar(100) NULL,
    Description7 varchar(100) NULL,
    SAmount1 money NULL,
    SAmount2 money NULL,
    SAmount3 money NULL,
    SAmount4 money NULL,
    SAmount5 money NULL,
    SAmount6 money NULL,
    SAmount7 money NULL,
    Sdate1 datetime NULL,
    Sdate2 datetime NULL,
    Sdate3 datetime NULL,
    Sdate4 datetime NULL,
    Sdate5 datetime NULL,
    Sdate6 datetime NULL,
    Sdate7 datetime NULL,
    ApprovedBy varchar(100) NULL,
    AdmittingStaff varchar(100) NULL,
    BillingStaff varchar(100) NULL,
    ReceivableStaff varchar(100) NULL,
    MakerName varchar(160) NULL,
    MakerAddress varchar(200) NULL,
    MakerTelNo varchar(50) NULL,
    CoMakerName varchar(160) NULL,
    CoMakerAddress varchar(200) NULL,
    CoMakerTelNo varchar(50) NULL,
    DcrDate varchar(30) NULL,
    TCT bit NULL,
    RCM bit NULL,
    CHM bit NULL,
    PostDated bit NULL,
    Others bit NULL,
    CoMakerAddress2 varchar(200) NULL,
    MakerAddress2 varchar(200) NULL,
    Doctor1 varchar(100) NULL,
    Doctor2 varchar(100) NULL,
    Doctor3 varchar(100) NULL,
    Doctor4 varchar(100) NULL,
    Doctor5 varchar(100) NULL,
    Doctor6 varchar(100) NULL,
    Doctor7 varchar(100) NULL,
    Doctor8 varchar(100) NULL,
    DoctorFee1 varchar(30) NULL,
    DoctorFee2 varchar(30) NULL,
    DoctorFee3 varchar(30) NULL,
    DoctorFee4 varchar(30) NULL,
    DoctorFee5 varchar(30) NULL,
    DoctorFee6 varchar(30) NULL,
    DoctorFee7 varchar(30) NULL,
    DoctorFee8 varchar(30) NULL,
    TotalBill money NULL
)

CREATE INDEX ixVelkPromisory_PnNumber ON tbVelkPromisory (PnNumber)

-- The consolidated receivable of one patient, as sp_Velk_RepConsolidatedPatientsAR leaves it
-- for the report: one row per receivable admission or visit.
CREATE TABLE tbVelkRepConsolidatedAR (
    HospNum varchar(8) NULL,
    PatientName varchar(160) NULL,
    IDNum varchar(10) NULL,
    PatientType varchar(10) NULL,
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    Charges money NULL,
    Payments money NULL,
    Balance money NULL
)

-- Posted professional-fee disbursements: one document per doctor and posting, with the
-- gross fee, the rate and amount of tax withheld and what was paid out.
CREATE TABLE tbbillPostedDisbHeader (
    DocNumber varchar(20) NOT NULL,
    DoctorID varchar(10) NOT NULL,
    DisbursementDate datetime NULL,
    RemittanceDate datetime NULL,
    GrossAmount money NULL,
    WithholdingTax float NULL,
    WTax money NULL,
    NetAmount money NULL,
    UserID varchar(20) NULL,
    PRIMARY KEY (DocNumber, DoctorID)
)

CREATE INDEX ixbillPostedDisbHeader_Date ON tbbillPostedDisbHeader (DisbursementDate)
