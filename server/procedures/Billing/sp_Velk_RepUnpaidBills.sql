-- Prepares the summary of unpaid bills: fills the work table afresh with every receivable
-- that still has something to pay (a balance other than zero), of the patient type ("I",
-- "O"; "A" both), for one account or the accounts of one business class (an empty code:
-- every account).
CREATE PROCEDURE sp_Velk_RepUnpaidBills
    @Code varchar(20),
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@Code, '')))
    -- The admissions of the account or class first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    IF @Account = ''
        INSERT INTO #Accounts (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v
        WHERE @PatientType = 'A' OR v.PatientType = @PatientType
    ELSE
        INSERT INTO #Accounts (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v
        WHERE (@PatientType = 'A' OR v.PatientType = @PatientType)
            AND (v.AccountNum = @Account
                 OR v.AccountNum IN (SELECT c.AccountNum FROM Build_File..tbCoCompany c WHERE c.BusinessClassID = @Account))
    EXEC sp_VELK_FillAccountBalances
    BEGIN TRANSACTION
    DELETE FROM tbVelkUnpaidBills
    INSERT INTO tbVelkUnpaidBills (IDNum, HospNum, PatientType, PatientName, AccountNum, Company, DcrDate,
        HospitalBill, ProfFee, Payments, Adjustments, Balance)
    SELECT v.IDNum, v.HospNum, v.PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        IsNull(v.AccountNum, ''), IsNull(c.Company, 'PERSONAL'), v.DcrDate,
        b.HospitalBill, b.ProfFee, b.Payments, b.Adjustments, b.Balance
    FROM #AccountBalances b
    INNER JOIN tbVelkMaster v ON v.IDNum = b.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    WHERE b.Balance <> 0
    COMMIT TRANSACTION
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
