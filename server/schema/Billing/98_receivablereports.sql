-- Billing: what the receivable, unpaid-bill and open-item reports read.

-- Every charge and credit line of admissions ("I") and out-patient visits ("O").
CREATE VIEW vwVelkReceivableLines AS
    SELECT 'I' AS PatientType, LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, TransDate, DrCr
    FROM tbBillDailyBill
    UNION ALL
    SELECT 'O', LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, TransDate, DrCr
    FROM tbBillOPDailyOut

-- The figures of each admission or visit with lines: hospital bill ("D" lines), doctors'
-- fees ("P"), payments (credits coded "PY"), other credits and what is left of all of it.
CREATE VIEW vwVelkAccountBalances AS
    SELECT IDNum,
        Sum(CASE WHEN DrCr = 'D' THEN Amount ELSE 0 END) AS HospitalBill,
        Sum(CASE WHEN DrCr = 'P' THEN Amount ELSE 0 END) AS ProfFee,
        Sum(CASE WHEN DrCr = 'C' AND RevenueID = 'PY' THEN Amount ELSE 0 END) AS Payments,
        Sum(CASE WHEN DrCr = 'C' AND IsNull(RevenueID, '') <> 'PY' THEN Amount ELSE 0 END) AS Adjustments,
        Sum(CASE WHEN DrCr = 'C' THEN -Amount ELSE Amount END) AS Balance
    FROM vwVelkReceivableLines
    GROUP BY IDNum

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
