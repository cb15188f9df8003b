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
