-- Admission packages: a package's code, name and the sex it is offered to ("M", "F", or
-- empty for both), and its items. Every item row of a package carries the package's one
-- gross price (TotalGross); an item of a group ("0" or empty: none) is one of several
-- items any of which the package covers.
CREATE TABLE tbCoAdmPackage (
    PackageID varchar(10) NOT NULL PRIMARY KEY,
    Package varchar(100) NULL,
    Sex varchar(1) NULL
)

CREATE TABLE tbCoAdmPackage_Items (
    ItemLine int IDENTITY(1,1) PRIMARY KEY,
    PackageID varchar(10) NOT NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Description varchar(100) NULL,
    Amount money NULL,
    Quantity float NULL,
    GroupCode varchar(10) NULL,
    TotalGross money NULL
)

CREATE INDEX ixCoAdmPackageItems_PackageID ON tbCoAdmPackage_Items (PackageID)
