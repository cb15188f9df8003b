-- Billing: the doctors of a company lump-sum batch, kept per user (UserID, the employee
-- code) beside the batch's patients (tbVelkBatchPatientWork): each doctor's fee balance of
-- the admission (MedFee) and what the batch pays of it (FP), its discount (FD) and
-- withholding tax (ProfTax), with the percentages they were worked out from and whether the
-- tax was taken net of the discount (NetAmount 1).
CREATE TABLE tbVelkBatchDoctorWork (
    UserID varchar(20) NOT NULL,
    IDNum varchar(10) NOT NULL,
    ItemID varchar(20) NOT NULL,
    DoctorName varchar(150) NULL,
    MedFee money NULL,
    FP money NULL,
    FD money NULL,
    DiscPer money NULL,
    WTPer money NULL,
    ProfTax money NULL,
    NetAmount int NULL,
    PRIMARY KEY (UserID, IDNum, ItemID)
)

-- The professional-fee lines a batch would write, one per doctor and kind where the batch
-- set an amount: the fee payment "FP", the withholding tax "66" and the discount "FD", in
-- that order (Seq) per doctor.
CREATE VIEW vwVelkBatchDoctorLines AS
    SELECT w.UserID, p.PatientType, w.IDNum AS AdmissionNum, k.LineIDNum, v.HospNum, w.ItemID, k.Code, k.Amount,
        k.Revenue, k.SecondCode, k.Seq
    FROM tbVelkBatchDoctorWork w
    JOIN tbVelkBatchPatientWork p ON p.UserID = w.UserID AND p.IDNum = w.IDNum
    LEFT JOIN tbVelkMaster v ON v.IDNum = w.IDNum
    JOIN (SELECT UserID, IDNum, ItemID, IDNum AS LineIDNum, 'FP' AS Code, FP AS Amount, 'MM506' AS Revenue, 'AR' AS SecondCode, 1 AS Seq
          FROM tbVelkBatchDoctorWork
          UNION ALL SELECT UserID, IDNum, ItemID, IDNum, '66', ProfTax, 'MM504', 'WT', 3 FROM tbVelkBatchDoctorWork
          UNION ALL SELECT UserID, IDNum, ItemID, IDNum, 'FD', FD, 'MM500', 'DS', 4 FROM tbVelkBatchDoctorWork) k
        ON k.UserID = w.UserID AND k.IDNum = w.IDNum AND k.ItemID = w.ItemID
    WHERE IsNull(k.Amount, 0) <> 0
