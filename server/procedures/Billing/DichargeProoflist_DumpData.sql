-- Prepares the discharges prooflist of a period for one employee: the employee's rows of
-- the work table are replaced by the receivable admissions discharged in the period, each
-- with its hospital bill, professional fees, payments, other credits and balance, as the
-- ledger's lines say (vwVelkLedgerLines).
CREATE PROCEDURE DichargeProoflist_DumpData
    @DateFrom datetime,
    @DateTo datetime,
    @EmployeeCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    -- Only the lines of the admissions discharged in the period are summed: gathered first,
    -- through each line table's index of admissions, and grouped after (grouped in one
    -- statement, every line of the hospital would be read).
    SELECT IDNum, HospitalCharge, FeeCharge, HospitalPayment + FeePayment AS Payment, HospitalCredit + FeeCredit AS Credit
    INTO #ProoflistLines
    FROM vwVelkLedgerLines
    WHERE PatientType = 'I'
      AND IDNum IN (SELECT d.IDNum FROM Patient_Data..tbPatient d
                    WHERE d.DcrDate >= @DateFrom AND d.DcrDate < DateAdd(day, 1, @DateTo))
    BEGIN TRANSACTION
    DELETE FROM tbVelkDischargeProoflist WHERE EmployeeCode = @EmployeeCode
    INSERT INTO tbVelkDischargeProoflist (EmployeeCode, IDNum, HospNum, PatientName, AccountNum, Company, AdmDate, DcrDate,
        HospitalBill, ProfFee, Payments, Adjustments, Balance)
    SELECT @EmployeeCode, p.IDNum, p.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        v.AccountNum, IsNull(c.Company, 'PERSONAL'), p.AdmDate, p.DcrDate,
        IsNull(b.HospitalBill, 0), IsNull(b.ProfFee, 0), IsNull(b.Payments, 0), IsNull(b.Adjustments, 0),
        IsNull(b.HospitalBill, 0) + IsNull(b.ProfFee, 0) - IsNull(b.Payments, 0) - IsNull(b.Adjustments, 0)
    FROM Patient_Data..tbPatient p
    JOIN tbVelkMaster v ON v.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN (
        SELECT IDNum,
            Sum(HospitalCharge) AS HospitalBill,
            Sum(FeeCharge) AS ProfFee,
            Sum(Payment) AS Payments,
            Sum(Credit) AS Adjustments
        FROM #ProoflistLines
        GROUP BY IDNum
    ) b ON b.IDNum = p.IDNum
    WHERE p.DcrDate >= @DateFrom AND p.DcrDate < DateAdd(day, 1, @DateTo)
    COMMIT TRANSACTION
    DROP TABLE #ProoflistLines
END
