-- Patient_Data: patients, admissions and the installation's settings row.

-- The one settings row of the installation; ClientName is the site code that selects
-- the site's variants of menus, layouts, numbering and reports.
CREATE TABLE tbHospitalInfo (
    Company varchar(100) NULL,
    Address1 varchar(200) NULL,
    TinNo varchar(30) NULL,
    ContactNo varchar(50) NULL,
    FinanceOfficer varchar(100) NULL,
    MTSServerName varchar(50) NULL,
    ReceivablePassword varchar(50) NULL,
    WQZHCLimit money NULL,
    ClientName varchar(20) NULL,
    isChargeUnusedPackageItems bit NULL,
    isHMOItemized bit NULL,
    isHMOTabular bit NULL,
    isLoyaltyCard bit NULL,
    isSOAColumnar bit NULL,
    ReportViewerSize varchar(10) NULL,
    IsAllowDiscountRange bit NULL,
    isAllowZeroHBAllocate bit NULL,
    isAllowManual bit NULL
)
