-- Billing: what the summary of unpaid bills reads.

-- The work table of the summary of unpaid bills, filled afresh by sp_Velk_RepUnpaidBills
-- for the report that follows; every workstation shares it.
CREATE TABLE tbVelkUnpaidBills (
    IDNum varchar(10) NOT NULL,
    HospNum varchar(8) NULL,
    PatientType varchar(1) NULL,
    PatientName varchar(100) NULL,
    AccountNum varchar(20) NULL,
    Company varchar(100) NULL,
    DcrDate datetime NULL,
    HospitalBill money NULL,
    ProfFee money NULL,
    Payments money NULL,
    Adjustments money NULL,
    Balance money NULL
)
