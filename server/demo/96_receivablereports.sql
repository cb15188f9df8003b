-- Receivable reports: the transmittals the HMO receivables 26002 and P0000101 went on (the
-- HMOs' other receivables are untransmitted, and 26020 is on a cancelled one), a receipt
-- of the HMO allocated to 26011's hospital bill and its doctor's fee with the ledger lines
-- of that allocation, a refund voucher for lithotripsy and one excess hospital payment.
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, AccountNum, PatientType, Amount, Status) VALUES ('00004711', '01/25/2026', 'DEMO', 'HMO001', 'IPD', 12500.00, '')
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, AccountNum, PatientType, Amount, Status) VALUES ('00004712', '02/10/2026', 'DEMO', 'HMO002', 'OPD', 2300.00, '')
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, AccountNum, PatientType, Amount, Status) VALUES ('00004713', '09/20/2026', 'DEMO', 'HMO001', 'IPD', 9000.00, 'C')
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00004713', '26020', 'HMO001', 9000.00)

INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount, UserID)
VALUES ('OR200150', '12/01/2026', 'HMO001', 'HMO001', 'AR01', 'MBT-004790', 9000.00, 'DEMO')
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, BillType, PayeeCode, RefNum, AccountNum, PostingDate, TransDate)
VALUES ('I', '26011', '100001', 'CP', 6000.00, 'DEMO', 'C', 'H', 'HMO001', 'OR200150', 'HMO001', '12/01/2026', '12/01/2026')
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, BillType, PayeeCode, RefNum, AccountNum, PostingDate, TransDate)
VALUES ('I', '26011', '100001', 'FP', 2500.00, 'DEMO', 'C', 'P', 'D002', 'OR200150', 'HMO001', '12/01/2026', '12/01/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26011', '100001', 'OR200150', 'CP', 1, 6000.00, 'DEMO', '12/01/2026', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26011', '100001', 'OR200150', 'FP', 'D002', 1, 2500.00, 'DEMO', '12/01/2026', 'C')

INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, DoctorCode, AccountNum, WithholdingTax, Recipient, Relationship, UserID, TransDate)
VALUES ('00000042R', '26011', '100001', 1200.00, 'E', NULL, 'HMO001', 0, 'JUAN DELA CRUZ', 'SELF', 'DEMO', '12/02/2026 09:15')
INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, DoctorCode, AccountNum, WithholdingTax, Recipient, Relationship, UserID, TransDate)
VALUES ('00000043R', '26011', '100001', 450.00, 'A', NULL, 'HMO001', 0, 'JUAN DELA CRUZ', 'SELF', 'DEMO', '12/02/2026 09:20')
UPDATE Billing..tbBillRefundVoucherNumber SET LastRVNum = 43
