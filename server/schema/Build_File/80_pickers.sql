-- Build_File: the code files behind the pickers and the outside components' look-ups.

-- What the billing component tells of a revenue code besides its name: whether its lines
-- carry items, whether the inventory is searched for them, the stock location, the kind of
-- line ("D" charge, "C" credit, "P" payment-type), the ledger group ("F" professional fees),
-- the receivable and adjustment codes its postings use, and the medicare category its charges
-- fall under ("1" room and board, "2" drugs and medicines, "3" laboratory, x-ray and others,
-- "4" operating room).
CREATE TABLE tbCoRevenueCode (
    RevenueID varchar(5) NOT NULL PRIMARY KEY,
    ItemName varchar(100) NULL,
    WithItems varchar(1) NULL,
    SearchInventory bit NULL,
    LocationID varchar(10) NULL,
    DrCr varchar(1) NULL,
    LGRP varchar(1) NULL,
    ARCode varchar(20) NULL,
    ARAdjustCode varchar(20) NULL,
    MedicareType varchar(1) NULL
)

-- Every ledger line finds its revenue code's group and name here: read from the index alone.
CREATE INDEX ixCoRevenueCode_Group ON tbCoRevenueCode (RevenueID, LGRP, ItemName)

GO

-- The revenue file's group of a code decides whether its lines are fees (Billing's
-- fn_VELK_LineKind): a code added or removed, or its group changed, has every line of it given
-- its kind again (the line tables' LineKindNo). A change of anything else of a code (its name,
-- its location) leaves its lines as they are.
CREATE TRIGGER trCoRevenueCode_LineKind ON tbCoRevenueCode AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Billing..tbBillDailyBill SET LineKindNo = Billing.dbo.fn_VELK_LineKind(tbBillDailyBill.RevenueID, tbBillDailyBill.DrCr, tbBillDailyBill.ItemID, tbBillDailyBill.LGRP)
    WHERE RevenueID IN (SELECT i.RevenueID FROM inserted i
                        WHERE NOT EXISTS (SELECT 1 FROM deleted d WHERE d.RevenueID = i.RevenueID AND IsNull(d.LGRP, '') = IsNull(i.LGRP, ''))
                        UNION SELECT d.RevenueID FROM deleted d
                        WHERE NOT EXISTS (SELECT 1 FROM inserted i WHERE i.RevenueID = d.RevenueID AND IsNull(i.LGRP, '') = IsNull(d.LGRP, '')))
      AND IsNull(LineKindNo, -1) <> Billing.dbo.fn_VELK_LineKind(tbBillDailyBill.RevenueID, tbBillDailyBill.DrCr, tbBillDailyBill.ItemID, tbBillDailyBill.LGRP)
    UPDATE Billing..tbBillOPDailyOut SET LineKindNo = Billing.dbo.fn_VELK_LineKind(tbBillOPDailyOut.RevenueID, tbBillOPDailyOut.DrCr, tbBillOPDailyOut.ItemID, tbBillOPDailyOut.LGRP)
    WHERE RevenueID IN (SELECT i.RevenueID FROM inserted i
                        WHERE NOT EXISTS (SELECT 1 FROM deleted d WHERE d.RevenueID = i.RevenueID AND IsNull(d.LGRP, '') = IsNull(i.LGRP, ''))
                        UNION SELECT d.RevenueID FROM deleted d
                        WHERE NOT EXISTS (SELECT 1 FROM inserted i WHERE i.RevenueID = d.RevenueID AND IsNull(i.LGRP, '') = IsNull(d.LGRP, '')))
      AND IsNull(LineKindNo, -1) <> Billing.dbo.fn_VELK_LineKind(tbBillOPDailyOut.RevenueID, tbBillOPDailyOut.DrCr, tbBillOPDailyOut.ItemID, tbBillOPDailyOut.LGRP)
END

GO

-- Charge items of the revenue codes that have no examination file of their own (and the
-- other items of those that have one), with their prices by rate class.
CREATE TABLE tbCoOtherRevenue (
    RevenueID varchar(5) NOT NULL,
    ItemID varchar(20) NOT NULL,
    Description varchar(100) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL,
    RateF money NULL,
    RateG money NULL,
    RateH money NULL,
    PRIMARY KEY (RevenueID, ItemID)
)

-- The section heads of the credit and collection office; one is picked as the certifying
-- officer of company statements. Status "Y" is active.
CREATE TABLE tbCoSectionHead (
    Code varchar(10) NOT NULL PRIMARY KEY,
    Name varchar(100) NULL,
    Title varchar(100) NULL,
    Status varchar(1) NULL
)

-- Barangays by zone code, for the zoning of accounts and the collectors' areas.
CREATE TABLE tbCoBarangay (
    Zone varchar(10) NOT NULL PRIMARY KEY,
    Barangay varchar(100) NULL
)

-- The hospital's departments, which employees belong to.
CREATE TABLE tbCoDepartment (
    DepartmentID varchar(10) NOT NULL PRIMARY KEY,
    Department varchar(100) NULL
)
