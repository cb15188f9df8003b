-- Transmittals (billing statements) to companies, HMOs and business classes: one master row
-- per generated number, written after its lines (tbVelkInvoiceDetail). Status "C" marks a
-- cancelled transmittal; its admissions may go on a new one. At the site with two series
-- the same number exists once per series, told apart by PatientType ("IPD" or "OPD").
-- Receiver, the two receipt dates and ReceiptRemarks record who at the account received the
-- transmittal and when.
CREATE TABLE tbVelkInvoiceMaster (
    InvoiceNumber varchar(20) NOT NULL,
    InvoiceDate datetime NULL,
    Sender varchar(100) NULL,
    Officer varchar(100) NULL,
    AccountNum varchar(20) NULL,
    PatientType varchar(3) NULL,
    Amount money NULL,
    SenderCode varchar(20) NULL,
    BeginningBalance money NULL,
    BalanceDate datetime NULL,
    Status varchar(1) NULL,
    Receiver varchar(100) NULL,
    DateReceived datetime NULL,
    DateReceived2 datetime NULL,
    ReceiptRemarks varchar(255) NULL
)

CREATE INDEX ixVelkInvoiceMaster_InvoiceNumber ON tbVelkInvoiceMaster (InvoiceNumber)
CREATE INDEX ixVelkInvoiceMaster_AccountNum ON tbVelkInvoiceMaster (AccountNum)
CREATE INDEX ixVelkInvoiceDetail_InvoiceNumber ON tbVelkInvoiceDetail (InvoiceNumber)

-- The endorsement record of each transmittal: the key it was endorsed under (the number,
-- or the account or series, "-" and the number) and the number the key ends with.
CREATE TABLE tbEndorsementReprint (
    EndorsementKey varchar(50) NOT NULL,
    InvoiceNumber varchar(20) NOT NULL,
    EndorsementDate datetime NULL
)

CREATE INDEX ixEndorsementReprint_InvoiceNumber ON tbEndorsementReprint (InvoiceNumber)

-- The remarks typed on a transmittal.
CREATE TABLE tbVelkTransmittalRemarks (
    InvoiceNumber varchar(20) NOT NULL PRIMARY KEY,
    Remarks varchar(1000) NULL
)

-- The form-3 statement of an out-patient transmittal: whether it includes the doctors' fees.
CREATE TABLE tbVelkBillingStatementForm3 (
    InvoiceNumber varchar(20) NOT NULL PRIMARY KEY,
    IncludePF varchar(1) NULL,
    StatementDate datetime NULL
)

-- The late lines of a bill: what was charged to it after it was cut off (a line without a
-- cut-off date), in either line table or on the stock card. A bill with a late line is not
-- billed to its account until the recompute of the bill takes the line in (it gives the
-- line its cut-off date). Only charges are late: what the hospital charged, what it paid out
-- for the patient and the doctors' fees. A payment, a credit, a refund or a deposit moved to
-- a fee changes what is owed on the bill, not what the bill charges, and is never late. A
-- stock-card line is an item issued, always a charge. Every reader of late lines (the
-- transmittal's check, the recompute's cut-off) reads them here. Filtered by admission it
-- reads that admission's lines through each table's index of admissions.
CREATE VIEW vwVelkLateLines AS
    SELECT 'I' AS Source, l.LineID, l.IDNum FROM Billing..vwVelkInPatientLines l
    WHERE IsNull(l.CutOffDate, '') = '' AND l.LineKind IN ('CHARGE', 'DISBURSEMENT', 'FEE')
    UNION ALL
    SELECT 'O' AS Source, l.LineID, l.IDNum FROM Billing..vwVelkOutPatientLines l
    WHERE IsNull(l.CutOffDate, '') = '' AND l.LineKind IN ('CHARGE', 'DISBURSEMENT', 'FEE')
    UNION ALL
    SELECT 'S' AS Source, s.LineID, s.IDNum FROM Inventory..tbInvStockCard s
    WHERE IsNull(s.CutOffDate, '') = ''
