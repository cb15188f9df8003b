-- Billing: what the statement of account keeps of its own.

-- The footer lines of an admission's or visit's statement: one row per line (1 to 15)
-- with the user who saved it last.
CREATE TABLE tbVelkSOAFooter (
    IDNum varchar(10) NOT NULL,
    LineNum int NOT NULL,
    Footer varchar(255) NULL,
    UserID varchar(20) NULL,
    UpdateDate datetime NULL,
    PRIMARY KEY (IDNum, LineNum)
)

-- The procedures done during an admission or visit that carry a relative unit value.
CREATE TABLE tbBillRUVDone (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NOT NULL,
    RUVCode varchar(10) NOT NULL,
    DoctorID varchar(10) NULL,
    DateDone datetime NULL
)

CREATE INDEX ixBillRUVDone_IDNum ON tbBillRUVDone (IDNum)
