-- Billing: the cashier's official receipts of paying accounts and what the receivable
-- office allocates from them.

-- Official receipts (lump-sum payments of a company, an HMO or a personal account), as the
-- cashier's program records them. RefNum is the OR number.
CREATE TABLE tbCashORMaster (
    RefNum varchar(20) NOT NULL PRIMARY KEY,
    TransDate datetime NULL,
    AccountNum varchar(20) NULL,
    CompanyID varchar(20) NULL,
    CollectorID varchar(10) NULL,
    CheckNum varchar(20) NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    -- "C" when the cashier cancelled the receipt.
    Status varchar(1) NULL
)

CREATE INDEX ixCashORMaster_AccountNum ON tbCashORMaster (AccountNum)
-- The collection reports read the receipts of a period.
CREATE INDEX ixCashORMaster_TransDate ON tbCashORMaster (TransDate)

-- Parts of a receipt the cashier set apart as lump sums; the rest of the receipt is left
-- for allocation. A receipt may have several rows.
CREATE TABLE tbCashLumpSum (
    LumpSumID int IDENTITY(1,1) PRIMARY KEY,
    RefNum varchar(20) NULL,
    AccountNum varchar(20) NULL,
    Amount money NULL,
    TransDate datetime NULL,
    UserID varchar(20) NULL
)

CREATE INDEX ixCashLumpSum_RefNum ON tbCashLumpSum (RefNum)

-- The posting date of the professional fees paid from a receipt (one row per receipt).
CREATE TABLE tbVELKARTransdate (
    RefNum varchar(20) NOT NULL PRIMARY KEY,
    TransDate datetime NULL,
    UserID varchar(20) NULL
)

-- Every line of an allocation as it was sent, the mirror lines ("AI") included: the twenty
-- values of the allocation statement. The lines of an admission also stand in its ledger
-- (tbBillDailyBill or tbBillOPDailyOut) with the receipt as their RefNum.
CREATE TABLE tbVELKAllocatedCharges (
    AllocationID int IDENTITY(1,1) PRIMARY KEY,
    PatientType varchar(1) NULL,
    IDNum varchar(10) NULL,
    HospNum varchar(8) NULL,
    TransCode varchar(5) NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    DrCr varchar(1) NULL,
    RevenueCode varchar(10) NULL,
    BillType varchar(1) NULL,
    RemarkCode varchar(20) NULL,
    SecondCode varchar(2) NULL,
    PayeeCode varchar(20) NULL,
    RefNum varchar(20) NULL,
    Balance money NULL,
    AccountNum varchar(20) NULL,
    ARDisbursement varchar(2) NULL,
    WithholdingTax money NULL,
    TaxPercent float NULL,
    VatDivisor float NULL,
    PostingDate datetime NULL,
    TransDate datetime NULL
)

CREATE INDEX ixVELKAllocatedCharges_RefNum ON tbVELKAllocatedCharges (RefNum)

-- What each official receipt paid on accounts: its payment lines in the ledgers (hospital bill
-- "PAYMENT", doctors' fees "FEEPAYMENT", with the doctor of a fee payment), the lines an
-- allocation wrote and those the cashier posted under its number alike. An adjustment's
-- lines are payments of the opposite sign and take back what they reverse. The allocation
-- rows above are the record of what was sent, not of what was paid: a row with no line paid
-- nothing. Allocated is 1 where an allocation of the receipt names the admission. Lines a
-- consolidation carried into an admission are counted once, where they were posted.
-- Read it by receipt number (WHERE RefNum = @x), which reaches the ledgers' RefNum indexes;
-- joined to a set of receipts it reads the whole ledger (sp_VELK_FillReceiptPayments).
CREATE VIEW vwVelkReceiptPayments AS
    SELECT l.RefNum, l.IDNum, l.HospNum, l.AccountNum, l.Amount, l.TransDate,
        CASE WHEN l.LineKind = 'FEEPAYMENT' THEN 1 ELSE 0 END AS IsFee, l.DoctorID,
        CASE WHEN EXISTS (SELECT 1 FROM Billing..tbVELKAllocatedCharges a WHERE a.RefNum = l.RefNum AND a.IDNum = l.IDNum)
             THEN 1 ELSE 0 END AS Allocated
    FROM vwVelkLedgerLines l
    WHERE l.LineKind IN ('PAYMENT', 'FEEPAYMENT') AND IsNull(l.RefNum, '') <> ''
      AND l.ConsolidatedFrom IS NULL
