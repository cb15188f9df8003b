-- Billing: what the summarized statements of account read.

-- The summary of an admission's or visit's bill as the last load prepared it for one user:
-- one row per revenue code, in the hospital bill ("HB") or the professional fees ("PF"),
-- with its charges, credits, the PHIC and HMO parts and what remains.
CREATE TABLE tbBillSOASummary (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NOT NULL,
    UserID varchar(20) NOT NULL,
    Section varchar(2) NOT NULL,
    RevenueID varchar(5) NULL,
    Particulars varchar(100) NULL,
    Charges money NULL,
    Credits money NULL,
    PHIC money NULL,
    HMO money NULL,
    Balance money NULL,
    Complete varchar(1) NULL,
    ExecutivePlan varchar(1) NULL,
    LoadDate datetime NULL
)

CREATE INDEX ixBillSOASummary_IDNum ON tbBillSOASummary (IDNum, UserID)

-- The PHIC member of an admission: the insured member's name and address, the Medicare
-- type of the claim and the diagnosis it is filed for.
CREATE TABLE tbBillPHICMember (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    MemberName varchar(100) NULL,
    MemAddress varchar(255) NULL,
    MedicareType varchar(20) NULL,
    Diagnosis varchar(255) NULL
)
