-- The prepaid plans' packages, and the charges a prepaid plan posts with their departments.
CREATE TABLE tbPrePackage (
    PackageId varchar(10) NOT NULL PRIMARY KEY,
    Package varchar(100) NULL
)

CREATE TABLE tbPreBillingCharges (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    Description varchar(100) NULL,
    RefNum varchar(20) NULL,
    UserID varchar(20) NULL,
    PackageId varchar(10) NULL,
    DepartmentID varchar(10) NULL,
    RoomID varchar(10) NULL,
    Quantity smallint NULL,
    TransDate datetime NULL
)
