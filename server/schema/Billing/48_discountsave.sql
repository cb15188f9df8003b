-- The discount control number: one row whose ControlNum the save advances and reads back.
CREATE TABLE tbVelkLastNumber (
    ControlNum int NULL
)

-- The items of a discount saved per item, under the control number of the save; the
-- per-revenue summary of the same save is written from them into tbBillDiscountDetails.
CREATE TABLE tbBillDiscountedItems (
    ItemLineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NULL,
    DiscountCode varchar(2) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    Discount money NULL,
    LocationID varchar(10) NULL,
    RevenueID varchar(5) NULL,
    ControlNum varchar(20) NULL,
    IsSpecial varchar(5) NULL,
    TransDate datetime NULL
)

CREATE INDEX ixBillDiscountedItems_IDNum ON tbBillDiscountedItems (IDNum, DiscountCode)
