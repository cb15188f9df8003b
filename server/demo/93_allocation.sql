-- Official receipts of two paying accounts, ready for allocation: the HMO's pays the
-- shares of admission 26002; the company's, of which the cashier set a lump sum apart,
-- pays its shares of 26002 and 26004.
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount, UserID)
VALUES ('OR200101', '11/16/2026', 'HMO001', 'HMO001', 'AR01', 'MBT-004512', 10000.00, 'DEMO')
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount, UserID)
VALUES ('OR200102', '11/23/2026', 'CO0101', 'CO0101', 'AR01', 'BPI-118820', 8000.00, 'DEMO')
INSERT INTO Billing..tbCashLumpSum (RefNum, AccountNum, Amount, TransDate, UserID)
VALUES ('OR200102', 'CO0101', 1500.00, '11/23/2026', 'DEMO')

-- 26004's primary account carries hospital-bill and fee parts of its share.
UPDATE Billing..tbVelkMultipleCompanyMaster SET HospBillPrimary = 1500, ProfFeePrimary = 500 WHERE IDNum = '26004'

-- Revenue names of the allocation lines, for the ledger.
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'CP', 'PAYMENT - HOSPITAL BILL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'CP')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'CD', 'DISCOUNT - HOSPITAL BILL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'CD')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'WT', 'WITHHOLDING TAX - HOSPITAL BILL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'WT')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'FP', 'PAYMENT - PROFESSIONAL FEE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'FP')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT '66', 'WITHHOLDING TAX - PROFESSIONAL FEE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = '66')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'FD', 'DISCOUNT - PROFESSIONAL FEE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'FD')
