-- The items of one admission or visit prepared for a per-item discount computation under
-- one discount type: a heading row per revenue code (ReportItem 'N', carrying the revenue's
-- PHIC share) and one row per item charged (ReportItem 'Y'). Billing_InsertSeniorDiscount
-- replaces the rows of the admission and type; the per-item searches read them.
CREATE TABLE tbBillSeniorDiscountItems (
    IDNum varchar(10) NOT NULL,
    DiscountCode varchar(2) NOT NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    ReportItem varchar(1) NULL,
    Description varchar(100) NULL,
    Charges money NULL,
    PHIC money NULL,
    ReportOrder int NULL,
    LocationID varchar(10) NULL,
    IsSpecial varchar(1) NULL,
    WardRate money NULL
)

CREATE INDEX ixBillSeniorDiscountItems_IDNum ON tbBillSeniorDiscountItems (IDNum, DiscountCode)
