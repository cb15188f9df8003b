-- Stock-card lines of the items issued to admissions and visits. A line without a cut-off
-- date was issued after the bill was cut off: a late charge. The pharmacy and the central
-- supply room issue them on charge slips: RefNum is the slip's number, LocationID the
-- issuing section ("PHARMACY" or "CSR") and AccountNum the account the slip is charged to.
CREATE TABLE tbInvStockCard (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    TransDate datetime NULL,
    CutOffDate datetime NULL,
    RefNum varchar(20) NULL,
    LocationID varchar(10) NULL,
    AccountNum varchar(20) NULL
)

CREATE INDEX ixInvStockCard_IDNum ON tbInvStockCard (IDNum)

CREATE INDEX ixInvStockCard_RefNum ON tbInvStockCard (RefNum)
