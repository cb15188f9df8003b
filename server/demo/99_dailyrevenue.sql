-- A day of charges (12/10/2026) over several revenue codes on two HMO admissions, a company
-- admission and an HMO visit, with a senior-citizen discount on one line; the November
-- transmittals of both HMOs, one partly paid; and the credit and collection figures of
-- November per account.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26011', '100001', 'CS12001', 'LB', 1850.00, 'DEMO', '12/10/2026 08:15', 'D', 'HMO001')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26011', '100001', 'CS12002', 'XR', 950.00, 'DEMO', '12/10/2026 09:40', 'D', 'HMO001')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26011', '100001', 'CS12003', 'RM', 2500.00, 'DEMO', '12/10/2026 23:00', 'D', 'HMO001')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26021', '100001', 'CS12004', 'PH', 1240.50, 'DEMO', '12/10/2026 10:05', 'D', 'HMO002')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26021', '100001', 'CS12005', 'MD', 3000.00, 'DEMO', '12/10/2026 11:30', 'P', 'HMO002')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26006', '100001', 'CS12006', 'LB', 620.00, 'DEMO', '12/10/2026 14:20', 'D', 'CO0103')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('P0000111', '100018', 'CS12007', 'US', 1400.00, 'DEMO', '12/10/2026 13:10', 'D', 'HMO002')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('P0000111', '100018', 'CS12008', 'LB', 480.00, 'DEMO', '12/10/2026 13:25', 'D', 'HMO002')
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, Discount, ControlNum, AccountNum, TransDate)
VALUES ('P0000111', 'O', 'CF', 'ULTRASOUND', 'US', 1400.00, 280.00, 'D1210', 'HMO002', '12/10/2026')

INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, SenderCode, BeginningBalance, Status)
VALUES ('00004705', '11/16/2026 10:00', 'DEMO CLERK', 'CLAIMS OFFICER', 'HMO001', 'I', 18400.00, 'DEMO', 0, 'A')
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004705', '26020', 'HMO001', 18400.00)
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, SenderCode, BeginningBalance, Status)
VALUES ('00004706', '11/23/2026 14:30', 'DEMO CLERK', 'ACCOUNT OFFICER', 'HMO002', 'I', 9650.00, 'DEMO', 0, 'A')
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004706', '26021', 'HMO002', 9650.00)
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, BillType, RefNum, AccountNum, TransDate)
VALUES ('I', '26021', '100001', 'PY', 4000.00, 'DEMO', 'C', 'H', 'OR400103', 'HMO002', '12/09/2026')
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, BillType, PayeeCode, RefNum, AccountNum, TransDate)
VALUES ('I', '26021', '100001', 'FP', 1500.00, 'DEMO', 'P', 'P', 'D002', 'OR400103', 'HMO002', '12/09/2026')
-- The allocation's lines in the admission's ledger: what the receipt paid.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr, AccountNum)
VALUES ('26021', '100001', 'OR400103', 'PY', 1, 4000.00, 'DEMO', '12/09/2026', 'C', 'HMO002')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, AccountNum)
VALUES ('26021', '100001', 'OR400103', 'FP', 'D002', 1, 1500.00, 'DEMO', '12/09/2026', 'P', 'HMO002')

INSERT INTO Billing..tbVelkCreditAndCollectionReportForWQZ (ReportMonth, AccountNum, Class, BeginningBalance, AR, Collection) VALUES ('11/01/2026', 'HMO001', 'HMO', 45200.00, 18400.00, 12500.00)
INSERT INTO Billing..tbVelkCreditAndCollectionReportForWQZ (ReportMonth, AccountNum, Class, BeginningBalance, AR, Collection) VALUES ('11/01/2026', 'HMO002', 'HMO', 21000.00, 9650.00, 4000.00)
INSERT INTO Billing..tbVelkCreditAndCollectionReportForWQZ (ReportMonth, AccountNum, Class, BeginningBalance, AR, Collection) VALUES ('11/01/2026', 'CO0101', 'CORP', 18600.00, 6400.00, 6400.00)
