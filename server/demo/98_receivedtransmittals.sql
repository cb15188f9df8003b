-- The transmittal of MEDICARD's October bill (00004711, admission 26002), received at the
-- account by its claims officer.
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, Sender, Officer, AccountNum, PatientType, Amount, SenderCode, BeginningBalance, Status, Receiver, DateReceived, ReceiptRemarks) VALUES ('00004711', '10/05/2026 10:30', 'DEMO CLERK', 'CLAIMS OFFICER', 'HMO001', 'I', 12500.00, 'DEMO', 0, 'A', 'R. DIZON', '10/08/2026', 'RECEIVED WITH COMPLETE ATTACHMENTS')
INSERT INTO Billing..tbEndorsementReprint (EndorsementKey, InvoiceNumber, EndorsementDate) VALUES ('00004711', '00004711', '10/05/2026 10:30')
