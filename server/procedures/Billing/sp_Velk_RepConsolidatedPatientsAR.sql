-- Fills tbVelkRepConsolidatedAR with every receivable admission and visit of one patient:
-- its paying account, its charges, the payments and credits on it, and the balance. The
-- report reads the table as it is left.
CREATE PROCEDURE sp_Velk_RepConsolidatedPatientsAR
    @HospNum varchar(8)
AS
BEGIN
    SET NOCOUNT ON
    -- The patient's stays first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum) SELECT IDNum FROM tbVelkMaster WHERE HospNum = @HospNum
    EXEC sp_VELK_FillAccountBalances
    DELETE FROM tbVelkRepConsolidatedAR
    INSERT INTO tbVelkRepConsolidatedAR (HospNum, PatientName, IDNum, PatientType, AccountNum, Company, AdmDate, DcrDate,
        Charges, Payments, Balance)
    SELECT v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        v.IDNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT' ELSE 'IN' END,
        v.AccountNum,
        IsNull(c.Company, 'PERSONAL'),
        v.AdmDate, v.DcrDate,
        IsNull(b.HospitalBill + b.ProfFee, 0), IsNull(b.Payments + b.Adjustments, 0),
        IsNull(b.HospitalBill + b.ProfFee, 0) - IsNull(b.Payments + b.Adjustments, 0)
    FROM #Accounts a
    INNER JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN #AccountBalances b ON b.IDNum = v.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
