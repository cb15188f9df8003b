-- A stay's saved package deal: its package lines (the charges counted in the package, then
-- the package total line and the difference line, which carry no revenue code) and the
-- package items the patient did not use.
CREATE TABLE tbPackage_Transaction (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    Amount money NULL,
    Quantity float NULL,
    PackageID varchar(10) NULL,
    RefNum varchar(20) NULL,
    GroupCode varchar(10) NULL,
    TransDate datetime NULL,
    SaveDate datetime NULL
)

CREATE INDEX ixPackageTransaction_IDNum ON tbPackage_Transaction (IDNum)

CREATE TABLE tbPackage_Unused (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    Amount money NULL,
    Quantity float NULL,
    PackageID varchar(10) NULL
)

CREATE INDEX ixPackageUnused_IDNum ON tbPackage_Unused (IDNum)
