-- Discount types of the hospital: a two-letter code ("CF" is the senior-citizen discount)
-- and its name. The type lists show them as the code, " -", a blank and the name.
CREATE TABLE tbCoDiscountType (
    DiscountCode varchar(2) NOT NULL PRIMARY KEY,
    DiscountName varchar(50) NULL,
    SortOrder int NULL
)
