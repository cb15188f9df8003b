-- Billing: the counters and filed lines of the doctors' referral documents, and the counter
-- of the doctors' commissions paid.

-- The last referral document number issued: one row once the first document was posted.
CREATE TABLE tbDoctorLastNum (
    DocNum int NULL
)

-- The referral discounts filed under a posted referral document (DetailID is the discount
-- line of tbBillDiscountDetails). Revoking the document deletes them.
CREATE TABLE TbDoctorsReferral (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    DocNum varchar(10) NULL,
    DetailID int NULL,
    DoctorID varchar(10) NULL,
    IDNum varchar(10) NULL,
    Discount money NULL
)

CREATE INDEX ixDoctorsReferral_DocNum ON TbDoctorsReferral (DocNum)

-- The last number of the doctors' commissions paid (eight digits as the windows show it);
-- one row, its number null until the first generation.
CREATE TABLE tbVelkCommissionNumber (
    LastCommissionNum int NULL
)
