-- Stock-card lines of the items issued to admissions and visits. A line without a cut-off
-- date was issued after the bill was cut off: a late charge.
CREATE TABLE tbInvStockCard (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    TransDate datetime NULL,
    CutOffDate datetime NULL
)

CREATE INDEX ixInvStockCard_IDNum ON tbInvStockCard (IDNum)
