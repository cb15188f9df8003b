-- The admission's or visit's account, its credit line (a guarantee figure) and whether it is
-- shared are the bill's: a change of one moves the bill's change number (see
-- Billing..tbVelkBillVersion), whoever writes it. The rest of the row is not the bill's.

GO
CREATE TRIGGER trVelkPatientVersion ON tbPatient AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
DECLARE @Bills TABLE (IDNum varchar(10) PRIMARY KEY)
INSERT INTO @Bills (IDNum)
SELECT IDNum FROM (SELECT IDNum, AccountNum, CreditLine, isMultiple FROM inserted EXCEPT SELECT IDNum, AccountNum, CreditLine, isMultiple FROM deleted) c
UNION SELECT IDNum FROM (SELECT IDNum, AccountNum, CreditLine, isMultiple FROM deleted EXCEPT SELECT IDNum, AccountNum, CreditLine, isMultiple FROM inserted) c
INSERT INTO Billing..tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM @Bills) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Billing..tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE Billing..tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM @Bills) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
-- The admission's credit line kept on its second row.
CREATE TRIGGER trVelkPatient2Version ON tbPatient2 AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
DECLARE @Bills TABLE (IDNum varchar(10) PRIMARY KEY)
INSERT INTO @Bills (IDNum)
SELECT IDNum FROM (SELECT IDNum, CreditLine FROM inserted EXCEPT SELECT IDNum, CreditLine FROM deleted) c
UNION SELECT IDNum FROM (SELECT IDNum, CreditLine FROM deleted EXCEPT SELECT IDNum, CreditLine FROM inserted) c
INSERT INTO Billing..tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM @Bills) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Billing..tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE Billing..tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM @Bills) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
CREATE TRIGGER trVelkOutPatientVersion ON tbOutPatient AFTER INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
DECLARE @Bills TABLE (IDNum varchar(10) PRIMARY KEY)
INSERT INTO @Bills (IDNum)
SELECT IDNum FROM (SELECT IDNum, AccountNum, isMultiple FROM inserted EXCEPT SELECT IDNum, AccountNum, isMultiple FROM deleted) c
UNION SELECT IDNum FROM (SELECT IDNum, AccountNum, isMultiple FROM deleted EXCEPT SELECT IDNum, AccountNum, isMultiple FROM inserted) c
INSERT INTO Billing..tbVelkBillVersion (IDNum, Version)
SELECT DISTINCT b.IDNum, 0 FROM (SELECT IDNum FROM @Bills) b
WHERE b.IDNum IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Billing..tbVelkBillVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.IDNum = b.IDNum)
UPDATE Billing..tbVelkBillVersion SET Version = Version + 1, TranStamp = CURRENT_TRANSACTION_ID()
WHERE IDNum IN (SELECT IDNum FROM @Bills) AND (TranStamp IS NULL OR TranStamp <> CURRENT_TRANSACTION_ID())

GO
