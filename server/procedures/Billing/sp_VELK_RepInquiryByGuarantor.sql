-- The accounts one guarantor answers for: the patient, the admission or visit, its paying
-- account and its balance.
CREATE PROCEDURE sp_VELK_RepInquiryByGuarantor
    @GuarantorCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- The guarantor's accounts first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum) SELECT IDNum FROM Patient_Data..tbPatientGuarantor WHERE GuarantorCode = @GuarantorCode
    EXEC sp_VELK_FillAccountBalances
    SELECT g.GuarantorCode, g.GuarantorName, g.Address AS GuarantorAddress, g.TelNum AS GuarantorTelNum,
        g.Relationship, g.IDNum, g.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.AdmDate, v.DcrDate, IsNull(c.Company, 'PERSONAL') AS Company,
        IsNull(b.Balance, 0) AS Balance
    FROM Patient_Data..tbPatientGuarantor g
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = g.HospNum
    LEFT JOIN tbVelkMaster v ON v.IDNum = g.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN #AccountBalances b ON b.IDNum = g.IDNum
    WHERE g.GuarantorCode = @GuarantorCode
    ORDER BY v.AdmDate, g.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
