-- The preset rates of the discount types, one row per type and revenue code: the rate in
-- per cent, whether it applies to the charges after the PHIC share ("Y"), and the rate of the
-- items marked special. The row of revenue 'RA' also holds the type's room-accommodation
-- rule: the covered room class (one flag set: OPD, ward, semi-private, private, suite), the
-- covered number of days and the percentage given on the room charge beyond the covered
-- amount. A type without rows has no preset rates: the user gives its one rate.
CREATE TABLE tbCoDiscountRates (
    DiscountType varchar(2) NOT NULL,
    RevenueID varchar(5) NOT NULL,
    Rate decimal(9,2) NULL,
    isNetOfPHIC varchar(1) NULL,
    SpecialRate decimal(9,4) NULL,
    isOPD bit NULL,
    isWard bit NULL,
    issemiPrivate bit NULL,
    isPrivate bit NULL,
    isSuite bit NULL,
    NoofDays int NULL,
    BeyondDiscount decimal(9,4) NULL,
    PRIMARY KEY (DiscountType, RevenueID)
)

-- Rates of single items under a discount type: the item (ExamID) of a revenue code takes
-- this percentage in place of its revenue's special rate. An item listed here is a special
-- item of that type.
CREATE TABLE tbCoDiscount_PerItem (
    DiscountCode varchar(2) NOT NULL,
    RevenueID varchar(5) NOT NULL,
    ExamID varchar(20) NOT NULL,
    Rate decimal(9,2) NULL,
    PRIMARY KEY (DiscountCode, RevenueID, ExamID)
)
