-- The work table of the aging by company: the open receivables of the account last asked
-- for, aged by the days from discharge to the end of the period.
CREATE TABLE tbRepAgingByAccount (
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    IDNum varchar(10) NULL,
    PatientName varchar(120) NULL,
    DcrDate datetime NULL,
    Days int NULL,
    Balance money NULL
)
