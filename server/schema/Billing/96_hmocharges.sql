-- Billing: the HMO charges of an admission: the amounts its HMO covers, line by line, with
-- the second HMO and what each HMO covers at cost.
CREATE TABLE tbBillHMOCharges (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NOT NULL,
    AccountNum varchar(20) NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    SecondaryAccount varchar(20) NULL,
    PrimaryInCost money NULL,
    SecondaryInCost money NULL,
    TransDate datetime NULL,
    UserID varchar(20) NULL
)

CREATE INDEX ixBillHMOCharges_IDNum ON tbBillHMOCharges (IDNum)
