-- Billing: an admission's bill shared among several paying accounts (the partition row):
-- the primary account and up to five further accounts, each with its total and its
-- hospital-bill and doctors'-fee shares.
CREATE TABLE tbVelkMultipleCompanyMaster (
    IDNum varchar(10) NOT NULL PRIMARY KEY,
    PrimaryAccount varchar(20) NULL,
    Account1 varchar(20) NULL,
    Account2 varchar(20) NULL,
    Account3 varchar(20) NULL,
    Account4 varchar(20) NULL,
    Account5 varchar(20) NULL,
    PrimaryAccountAmount money NULL,
    Account1Amount money NULL,
    Account2Amount money NULL,
    Account3Amount money NULL,
    Account4Amount money NULL,
    Account5Amount money NULL,
    UserID varchar(20) NULL,
    HospBillPrimary money NULL,
    HospBill1 money NULL,
    HospBill2 money NULL,
    HospBill3 money NULL,
    HospBill4 money NULL,
    HospBill5 money NULL,
    ProfFeePrimary money NULL,
    ProfFee1 money NULL,
    ProfFee2 money NULL,
    ProfFee3 money NULL,
    ProfFee4 money NULL,
    ProfFee5 money NULL
)
-- An account's partitioned bills are found through its place: one index for each, of the
-- partitions that fill it.
CREATE INDEX ixVelkMultipleCompany_Primary ON tbVelkMultipleCompanyMaster (PrimaryAccount) WHERE PrimaryAccount IS NOT NULL
CREATE INDEX ixVelkMultipleCompany_Account1 ON tbVelkMultipleCompanyMaster (Account1) WHERE Account1 IS NOT NULL
CREATE INDEX ixVelkMultipleCompany_Account2 ON tbVelkMultipleCompanyMaster (Account2) WHERE Account2 IS NOT NULL
CREATE INDEX ixVelkMultipleCompany_Account3 ON tbVelkMultipleCompanyMaster (Account3) WHERE Account3 IS NOT NULL
CREATE INDEX ixVelkMultipleCompany_Account4 ON tbVelkMultipleCompanyMaster (Account4) WHERE Account4 IS NOT NULL
CREATE INDEX ixVelkMultipleCompany_Account5 ON tbVelkMultipleCompanyMaster (Account5) WHERE Account5 IS NOT NULL

-- Which bills an account pays: each bill's own paying account (tbVelkMaster's
-- PayingAccount), and every account its partition names, one row each.
-- A reader that asks for one account's bills filters it by AccountNum: every branch reaches
-- its rows on its own (the bills' index of paying accounts), nothing is grouped. What the
-- account owes of each bill is the share rule's to say.
CREATE VIEW vwVelkBillPayers AS
    SELECT v.IDNum, v.PayingAccount AS AccountNum FROM tbVelkMaster v
    UNION ALL SELECT p.IDNum, p.PrimaryAccount FROM tbVelkMultipleCompanyMaster p WHERE IsNull(p.PrimaryAccount, '') <> ''
    UNION ALL SELECT p.IDNum, p.Account1 FROM tbVelkMultipleCompanyMaster p WHERE IsNull(p.Account1, '') <> ''
    UNION ALL SELECT p.IDNum, p.Account2 FROM tbVelkMultipleCompanyMaster p WHERE IsNull(p.Account2, '') <> ''
    UNION ALL SELECT p.IDNum, p.Account3 FROM tbVelkMultipleCompanyMaster p WHERE IsNull(p.Account3, '') <> ''
    UNION ALL SELECT p.IDNum, p.Account4 FROM tbVelkMultipleCompanyMaster p WHERE IsNull(p.Account4, '') <> ''
    UNION ALL SELECT p.IDNum, p.Account5 FROM tbVelkMultipleCompanyMaster p WHERE IsNull(p.Account5, '') <> ''
