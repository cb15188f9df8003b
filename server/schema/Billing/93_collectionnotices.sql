-- The collection letters' notices, one per admission and letter type ("1" first notice,
-- "2" second, "3" third and final notice, "4" demand letter, "5" reminder letter): whom
-- the letter goes to and the amounts and dates it states.
CREATE TABLE tbVelkCollectionNotice (
    IDNum varchar(10) NOT NULL,
    NoticeType varchar(1) NOT NULL,
    Address1 varchar(50) NULL,
    Address2 varchar(50) NULL,
    PayeeName varchar(50) NULL,
    DueDate datetime NULL,
    NoticeDate datetime NULL,
    Amount money NULL,
    AccountAsOf datetime NULL,
    Settlement varchar(100) NULL,
    Interest money NULL,
    TotalAmount money NULL,
    TotalAmountAsOf datetime NULL,
    InterestFrom datetime NULL,
    InterestTo datetime NULL,
    UserID varchar(20) NULL,
    LastUpdate datetime NULL,
    PRIMARY KEY (IDNum, NoticeType)
)

-- The doctors' fee lines a notice lists, by their row on the letter (1 to 20).
CREATE TABLE tbVelkCollectionNoticeFee (
    IDNum varchar(10) NOT NULL,
    NoticeType varchar(1) NOT NULL,
    RowNo int NOT NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    PRIMARY KEY (IDNum, NoticeType, RowNo)
)
