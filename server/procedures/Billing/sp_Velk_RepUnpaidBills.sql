-- Prepares the summary of unpaid bills: fills the work table afresh with every receivable
-- that still has something to pay (a balance other than zero), of the patient type ("I",
-- "O"; "A" both), for one account or the accounts of one business class (an empty code:
-- every account).
-- A bill is listed once for each paying account with that account's own part
-- (sp_VELK_FillPayerFigures): a partitioned bill under each of its accounts, the patient's
-- own part as "PERSONAL" under the patient's own account number (none when the bill names
-- no account, as a personal account always was).
CREATE PROCEDURE sp_Velk_RepUnpaidBills
    @Code varchar(20),
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@Code, '')))
    -- The accounts asked for; then the admissions any of them pays, whole or in part; then
    -- each paying account's figures of their own lines.
    CREATE TABLE #Payers (AccountNum varchar(20))
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money,
        ProfFee money, Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)
    IF @Account = ''
        INSERT INTO #ShareAdmissions (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v
        WHERE @PatientType = 'A' OR v.PatientType = @PatientType
    ELSE
    BEGIN
        INSERT INTO #Payers (AccountNum) VALUES (@Account)
        INSERT INTO #Payers (AccountNum)
        SELECT c.AccountNum FROM Build_File..tbCoCompany c WHERE c.BusinessClassID = @Account AND c.AccountNum <> @Account
        INSERT INTO #ShareAdmissions (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v
        WHERE (@PatientType = 'A' OR v.PatientType = @PatientType)
            AND v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b JOIN #Payers a ON a.AccountNum = b.AccountNum)
    END
    EXEC sp_VELK_FillPayerFigures
    BEGIN TRANSACTION
    DELETE FROM tbVelkUnpaidBills
    INSERT INTO tbVelkUnpaidBills (IDNum, HospNum, PatientType, PatientName, AccountNum, Company, DcrDate,
        HospitalBill, ProfFee, Payments, Adjustments, Balance)
    SELECT v.IDNum, v.HospNum, v.PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        CASE WHEN IsNull(v.AccountNum, '') = '' AND f.AccountNum = v.HospNum THEN '' ELSE f.AccountNum END, IsNull(c.Company, 'PERSONAL'), v.DcrDate,
        f.HospitalBill, f.ProfFee, f.Payments, f.Adjustments, f.Balance
    FROM #PayerFigures f
    INNER JOIN tbVelkMaster v ON v.IDNum = f.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = f.AccountNum
    WHERE f.Balance <> 0 AND (@Account = '' OR f.AccountNum IN (SELECT AccountNum FROM #Payers))
    COMMIT TRANSACTION
    DROP TABLE #PayerFigures
    DROP TABLE #ShareAdmissions
    DROP TABLE #Payers
END
