-- A company lump sum to allocate in batch: invoice 00004730 of BATANGAS POWER CORP.
-- (CO0101) over three of its admissions, the company's receipt OR200130 for it, a
-- cancelled receipt and a cancelled invoice. And a discharged admission whose patient left
-- a deposit, for the deposit applied to doctors' fees.

INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, SenderCode, BeginningBalance, Status)
VALUES ('00004730', '11/25/2026 10:00', 'DEMO CLERK', 'ROSA M. DIAZ', 'CO0101', 'I', 51009.00, 'DEMO', 0, 'A')
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004730', '26004', 'CO0101', 11924.00)
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004730', '26013', 'CO0101', 16503.00)
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004730', '26022', 'CO0101', 22582.00)
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, SenderCode, BeginningBalance, Status)
VALUES ('00004731', '11/26/2026 10:00', 'DEMO CLERK', 'ROSA M. DIAZ', 'CO0101', 'O', 850.00, 'DEMO', 0, 'C')
-- The common counter stands on the last transmittal on file, so the next one is 00004732.
UPDATE Billing..tbVelkBSNum SET BSNum = 4731 WHERE BSNum < 4731

INSERT INTO Build_File..tbCoCompany (AccountNum, Company) SELECT 'CO0101', 'BATANGAS POWER CORP.' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany WHERE AccountNum = 'CO0101')
UPDATE Build_File..tbCoCompany SET CompanyID = 'BPC-01' WHERE AccountNum = 'CO0101' AND CompanyID IS NULL

INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount, UserID, Status)
VALUES ('OR200130', '12/01/2026', 'CO0101', 'BPC-01', 'AR01', 'BPI-120044', 30000.00, 'DEMO', NULL)
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount, UserID, Status)
VALUES ('OR200131', '12/02/2026', 'CO0101', 'BPC-01', 'AR01', 'BPI-120045', 5000.00, 'DEMO', 'C')

-- The deposit of SANTOS, OFELIA for her discharged admission 24510, whose two doctors'
-- fees part of it may pay.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr)
VALUES ('24510', '100514', NULL, 'MD', 'D004', 1, 2500.00, 'DEMO', '03/18/2025', 'WARD1', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr)
VALUES ('24510', '100514', NULL, 'MD', 'D002', 1, 1200.00, 'DEMO', '03/18/2025', 'WARD1', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr)
VALUES ('24510', '100514', 'DP-000412', 'DP', NULL, 1, 5000.00, 'DEMO', '03/15/2025', NULL, 'C')

INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'DP', 'DEPOSIT' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'DP')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'AF', 'DEPOSIT APPLIED TO PROFESSIONAL FEE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'AF')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'AI', 'ALLOCATION' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'AI')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'XD', 'DISCOUNT - HOSPITAL BILL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'XD')
