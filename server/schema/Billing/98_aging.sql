-- Billing: what the aging reports and the posting of aging data keep.

-- One line of remarks per report date of the summary of accounts.
CREATE TABLE tbVelkSummaryOfAccounts_Remarks (
    ReportDate datetime NOT NULL,
    Remarks varchar(1000) NULL
)

CREATE INDEX ixVelkSummaryOfAccountsRemarks_ReportDate ON tbVelkSummaryOfAccounts_Remarks (ReportDate)

-- The balances the summary of accounts prints for the payment cut-off, prepared per user
-- (one user's run never touches another's rows).
CREATE TABLE tbVelkSummaryOfAccountsBalance (
    EmployeeCode varchar(20) NOT NULL,
    AccountNum varchar(20) NOT NULL,
    Company varchar(100) NULL,
    BeginBalance money NOT NULL,
    Charges money NOT NULL,
    Payments money NOT NULL,
    EndBalance money NOT NULL
)

CREATE INDEX ixVelkSummaryOfAccountsBalance_EmployeeCode ON tbVelkSummaryOfAccountsBalance (EmployeeCode, AccountNum)

-- An account's balance and aging amounts as of a report date, posted for the quality
-- objectives; one posting per account and report date.
CREATE TABLE tbVelkPostedSummaryLog (
    LogID int IDENTITY(1,1) PRIMARY KEY,
    ReportDate datetime NOT NULL,
    AccountNum varchar(20) NOT NULL,
    SendDate datetime NULL,
    TotalAmount money NOT NULL,
    EmployeeCode varchar(20) NULL,
    AgeCurrent money NOT NULL,
    Age30Day money NOT NULL,
    Age60Day money NOT NULL,
    Age90Day money NOT NULL,
    Age120Day money NOT NULL,
    TransDate datetime NOT NULL
)

CREATE INDEX ixVelkPostedSummaryLog_Account ON tbVelkPostedSummaryLog (AccountNum, ReportDate)

-- The aging reads every line of the period once, grouped by admission.
CREATE INDEX ixBillDailyBill_IDNumTransDate ON tbBillDailyBill (IDNum, TransDate)
CREATE INDEX ixBillOPDailyOut_IDNumTransDate ON tbBillOPDailyOut (IDNum, TransDate)
