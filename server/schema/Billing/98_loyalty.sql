-- Billing: the point ledgers of the two loyalty programs. Points earned are positive rows,
-- points redeemed negative ones, so a card's balance is the sum of its rows.

-- The doctors' loyalty program: hospital points of a doctor (DoctorID of
-- Build_File..tbCoDoctor), earned on the patients referred and spent on admissions' bills.
CREATE TABLE DoctorsLoyaltyTrans (
    LoyaltyTransID int IDENTITY(1,1) PRIMARY KEY,
    DoctorID varchar(10) NULL,
    IDNum varchar(10) NULL,
    PatientType varchar(1) NULL,
    HospitalPoints money NULL,
    Amount money NULL,
    Remarks varchar(100) NULL,
    Reference varchar(50) NULL,
    TransDate datetime NULL
)

CREATE INDEX ixDoctorsLoyaltyTrans_DoctorID ON DoctorsLoyaltyTrans (DoctorID)

-- The patients' loyalty card: points of a card (the card holder's hospital number).
CREATE TABLE CardTransaction (
    CardTransID int IDENTITY(1,1) PRIMARY KEY,
    CardNumber varchar(20) NULL,
    HospNum varchar(8) NULL,
    IDNum varchar(10) NULL,
    RefNum varchar(20) NULL,
    Points money NULL,
    UserID varchar(20) NULL,
    TransDate datetime NULL
)

CREATE INDEX ixCardTransaction_CardNumber ON CardTransaction (CardNumber)
