-- Every write of a bill's rows moves the bill's change number (tbVelkBillVersion) in the
-- writer's own transaction, whoever writes them: a procedure, a window's own statement or a
-- statement typed into a database tool. A window that read the bill keeps the number and saves
-- only while it stands. One keyed write per bill per transaction, however many statements and
-- lines it writes (tbVelkBillVersion.TranStamp); a statement outside a transaction is its own.
-- The first number of a bill is taken under a key-range lock, so that two copies taking it at
-- once wait for each other instead of both inserting it. A statement that wrote no row moves
-- nothing (its trigger finds no bill in inserted or deleted).
--
-- Each trigger opens its own batch: the file runs unchanged as a GO-separated script.

GO
-- A change of an in-patient ledger line. A written line is also given its kind here (see
-- 12_ledgerlines.sql): only a line whose kind differs is written, and that write fires no
-- trigger of the table again. A new line, which has none, is not compared: its kind is worked
-- out once. A line written on an item that has a stored split (a charge, a correction, a
-- return, a line that leaves) has the bill's splits fitted to what its items now net; a line of
-- an item without one costs a look-up.
CREATE TRIGGER trVelkBillDailyBillChanges ON tbBillDailyBill AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
UPDATE l SET LineKindNo = dbo.fn_VELK_LineKind(l.RevenueID, l.DrCr, l.ItemID, l.LGRP)
FROM tbBillDailyBill l JOIN inserted i ON i.LineID = l.LineID
WHERE l.LineKindNo IS NULL OR l.LineKindNo <> dbo.fn_VELK_LineKind(l.RevenueID, l.DrCr, l.ItemID, l.LGRP)
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

-- The stored splits of the items written are fitted to what the items' lines now net. A line of
-- an item without a split (nearly every posted line) costs the one look-up of the IF and makes
-- no table. A split is the item's own or, for a doctor's fee, kept under 'MD': the code is read
-- on each of the bill's splits (CASE), not sought as a list, which the embedded server would
-- make a table of at every line.
IF EXISTS (SELECT 1 FROM (SELECT IDNum, RevenueID, ItemID FROM inserted UNION ALL SELECT IDNum, RevenueID, ItemID FROM deleted) c
           WHERE c.IDNum IS NOT NULL
             AND (EXISTS (SELECT 1 FROM tbBillHMOCharges h WHERE h.IDNum = c.IDNum AND CASE h.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                          AND IsNull(h.ItemID, '') = IsNull(c.ItemID, ''))
                  OR EXISTS (SELECT 1 FROM tbBillHMOChargesDetailed_TEMP d WHERE d.IDNum = c.IDNum AND CASE d.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                             AND IsNull(d.ItemID, '') = IsNull(c.ItemID, ''))))
BEGIN
    DECLARE @FitBill varchar(10)
    SET @FitBill = ''
    WHILE 1 = 1
    BEGIN
        SET @FitBill = (SELECT Min(c.IDNum) FROM (SELECT IDNum, RevenueID, ItemID FROM inserted UNION SELECT IDNum, RevenueID, ItemID FROM deleted) c
                        WHERE c.IDNum > @FitBill
                          AND (EXISTS (SELECT 1 FROM tbBillHMOCharges h WHERE h.IDNum = c.IDNum AND CASE h.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                                       AND IsNull(h.ItemID, '') = IsNull(c.ItemID, ''))
                               OR EXISTS (SELECT 1 FROM tbBillHMOChargesDetailed_TEMP d WHERE d.IDNum = c.IDNum AND CASE d.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                                          AND IsNull(d.ItemID, '') = IsNull(c.ItemID, ''))))
        IF @FitBill IS NULL BREAK
        EXEC sp_VELK_FitSplitsToLines @FitBill
    END
END
GO
-- A change of an out-patient ledger line, its kind and the splits of its items, as the
-- in-patient one's.
CREATE TRIGGER trVelkBillOPDailyOutChanges ON tbBillOPDailyOut AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
UPDATE l SET LineKindNo = dbo.fn_VELK_LineKind(l.RevenueID, l.DrCr, l.ItemID, l.LGRP)
FROM tbBillOPDailyOut l JOIN inserted i ON i.LineID = l.LineID
WHERE l.LineKindNo IS NULL OR l.LineKindNo <> dbo.fn_VELK_LineKind(l.RevenueID, l.DrCr, l.ItemID, l.LGRP)
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

-- The stored splits of the items written are fitted to what the items' lines now net. A line of
-- an item without a split (nearly every posted line) costs the one look-up of the IF and makes
-- no table. A split is the item's own or, for a doctor's fee, kept under 'MD': the code is read
-- on each of the bill's splits (CASE), not sought as a list, which the embedded server would
-- make a table of at every line.
IF EXISTS (SELECT 1 FROM (SELECT IDNum, RevenueID, ItemID FROM inserted UNION ALL SELECT IDNum, RevenueID, ItemID FROM deleted) c
           WHERE c.IDNum IS NOT NULL
             AND (EXISTS (SELECT 1 FROM tbBillHMOCharges h WHERE h.IDNum = c.IDNum AND CASE h.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                          AND IsNull(h.ItemID, '') = IsNull(c.ItemID, ''))
                  OR EXISTS (SELECT 1 FROM tbBillHMOChargesDetailed_TEMP d WHERE d.IDNum = c.IDNum AND CASE d.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                             AND IsNull(d.ItemID, '') = IsNull(c.ItemID, ''))))
BEGIN
    DECLARE @FitBill varchar(10)
    SET @FitBill = ''
    WHILE 1 = 1
    BEGIN
        SET @FitBill = (SELECT Min(c.IDNum) FROM (SELECT IDNum, RevenueID, ItemID FROM inserted UNION SELECT IDNum, RevenueID, ItemID FROM deleted) c
                        WHERE c.IDNum > @FitBill
                          AND (EXISTS (SELECT 1 FROM tbBillHMOCharges h WHERE h.IDNum = c.IDNum AND CASE h.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                                       AND IsNull(h.ItemID, '') = IsNull(c.ItemID, ''))
                               OR EXISTS (SELECT 1 FROM tbBillHMOChargesDetailed_TEMP d WHERE d.IDNum = c.IDNum AND CASE d.RevenueID WHEN c.RevenueID THEN 1 WHEN 'MD' THEN 1 ELSE 0 END = 1
                                          AND IsNull(d.ItemID, '') = IsNull(c.ItemID, ''))))
        IF @FitBill IS NULL BREAK
        EXEC sp_VELK_FitSplitsToLines @FitBill
    END
END
GO
-- A change of a line of an allocation.
CREATE TRIGGER trVelkAllocatedChargesVersion ON tbVELKAllocatedCharges AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a discount.
CREATE TRIGGER trVelkDiscountDetailsVersion ON tbBillDiscountDetails AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of an item of a discount saved per item.
CREATE TRIGGER trVelkDiscountedItemsVersion ON tbBillDiscountedItems AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a package deal's line.
CREATE TRIGGER trVelkPackageTransactionVersion ON tbPackage_Transaction AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a package item left unused.
CREATE TRIGGER trVelkPackageUnusedVersion ON tbPackage_Unused AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a refund.
CREATE TRIGGER trVelkRefundVoucherVersion ON tbBillRefundVoucher AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a line's split among the HMOs.
CREATE TRIGGER trVelkHMOChargesVersion ON tbBillHMOCharges AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of an item's split among the paying accounts.
CREATE TRIGGER trVelkHMOChargesDetailedVersion ON tbBillHMOChargesDetailed_TEMP AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of the partition row.
CREATE TRIGGER trVelkMultipleCompanyVersion ON tbVelkMultipleCompanyMaster AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a fee moved to another account.
CREATE TRIGGER trVelkProfFeeTransferVersion ON tbVelkProfFeeTransfer AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of the PHIC benefit by category.
CREATE TRIGGER trVelkMedicareShareVersion ON tbBillMedicareShare AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- A change of a visit consolidated into the admission.
CREATE TRIGGER trVelkConsolidationVersion ON tbBillConsolidation AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM inserted UNION SELECT IDNum FROM deleted) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- The receivable row: its account, its guarantee figures (credit limit, card, check, LOA) and whether
-- it is shared change the bill; its reminder dates, user and the like do not. A bill that names no
-- account is paid by the patient's hospital number, so a new hospital number there is a new
-- paying account.
CREATE TRIGGER trVelkMasterVersion ON tbVelkMaster AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
DECLARE @Bills TABLE (IDNum varchar(10) PRIMARY KEY)
INSERT INTO @Bills (IDNum)
SELECT IDNum FROM (SELECT IDNum, AccountNum, IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), HospNum) AS PaidBy, CreditLimit, Card, [Check], LOA, isMultiple FROM inserted EXCEPT SELECT IDNum, AccountNum, IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), HospNum) AS PaidBy, CreditLimit, Card, [Check], LOA, isMultiple FROM deleted) c
UNION SELECT IDNum FROM (SELECT IDNum, AccountNum, IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), HospNum) AS PaidBy, CreditLimit, Card, [Check], LOA, isMultiple FROM deleted EXCEPT SELECT IDNum, AccountNum, IsNull(NullIf(LTrim(RTrim(AccountNum)), ''), HospNum) AS PaidBy, CreditLimit, Card, [Check], LOA, isMultiple FROM inserted) c
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM @Bills) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM @Bills) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- The HMO marks of the bill's lines: a mark set, changed or taken off changes the bill, and so
-- does a marked row deleted. The unmarked rows the pick-list adds for new lines, the amounts and
-- quantities it brings up to date and unmarked rows deleted change nothing the bill charges:
-- opening the pick-list moves nothing.
CREATE TRIGGER trVelkHMOMarksVersion ON tmpHMO AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
DECLARE @Bills TABLE (IDNum varchar(10) PRIMARY KEY)
INSERT INTO @Bills (IDNum)
SELECT DISTINCT i.IDNum FROM inserted i
WHERE NOT EXISTS (SELECT 1 FROM deleted d WHERE d.IDNum = i.IDNum AND IsNull(d.Refnum, '') = IsNull(i.Refnum, '')
                  AND IsNull(d.RevenueID, '') = IsNull(i.RevenueID, '') AND IsNull(d.ItemID, '') = IsNull(i.ItemID, '')
                  AND IsNull(d.isHMO, '') = IsNull(i.isHMO, ''))
  AND (IsNull(i.isHMO, '') <> ''
       OR EXISTS (SELECT 1 FROM deleted d WHERE d.IDNum = i.IDNum AND IsNull(d.Refnum, '') = IsNull(i.Refnum, '')
                  AND IsNull(d.RevenueID, '') = IsNull(i.RevenueID, '') AND IsNull(d.ItemID, '') = IsNull(i.ItemID, '')))
-- A marked row deleted (no row of it left in inserted).
INSERT INTO @Bills (IDNum)
SELECT DISTINCT d.IDNum FROM deleted d
WHERE IsNull(d.isHMO, '') <> '' AND d.IDNum IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM inserted i WHERE i.IDNum = d.IDNum AND IsNull(i.Refnum, '') = IsNull(d.Refnum, '')
                  AND IsNull(i.RevenueID, '') = IsNull(d.RevenueID, '') AND IsNull(i.ItemID, '') = IsNull(d.ItemID, ''))
  AND NOT EXISTS (SELECT 1 FROM @Bills b WHERE b.IDNum = d.IDNum)
INSERT INTO tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM @Bills) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM @Bills) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
