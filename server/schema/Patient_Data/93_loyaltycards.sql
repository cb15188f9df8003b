-- Patient_Data: the patients registered in the hospital's loyalty-card program; the card
-- number is the holder's hospital number.
CREATE TABLE tbCardMaster (
    HospNum varchar(8) NOT NULL PRIMARY KEY,
    DateIssued datetime NULL,
    ExpiryDate datetime NULL,
    Status varchar(1) NULL
)
