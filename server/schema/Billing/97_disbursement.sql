-- Billing: the doctors' disbursement reports recorded as posted. One row per period,
-- transaction type and class letter: a second posting of the same report fails on the key,
-- also when two workstations pass the check at once.
CREATE TABLE tbVelkPostedDoctorsReport (
    StartDate datetime NOT NULL,
    EndDate datetime NOT NULL,
    TransType varchar(2) NOT NULL,  -- CC, CH, CD, CA, AR
    ClassCode varchar(1) NOT NULL,  -- I, C, A, O
    UserId varchar(20) NULL,
    DatePosted datetime NULL,
    PRIMARY KEY (StartDate, EndDate, TransType, ClassCode)
)
