-- The credit and collection report figures per account and month: the balance the month
-- began with, the receivables (A/R) of the month and its collections (as positive amounts).
CREATE TABLE tbVelkCreditAndCollectionReportForWQZ (
    ReportMonth datetime NOT NULL,
    AccountNum varchar(20) NOT NULL,
    Class varchar(20) NULL,
    BeginningBalance money NULL,
    AR money NULL,
    Collection money NULL
)

CREATE INDEX ixVelkCreditAndCollectionReportForWQZ_ReportMonth ON tbVelkCreditAndCollectionReportForWQZ (ReportMonth)
