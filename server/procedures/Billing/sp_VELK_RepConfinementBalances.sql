-- The balances of every admission and visit of a patient that is a receivable: charges,
-- credits and what is left. An account code keeps the stays that account pays (as the
-- bill's paying account or in its partition);
-- @ExcludeZero "TRUE" leaves out those with nothing left.
CREATE PROCEDURE sp_VELK_RepConfinementBalances
    @HospNum varchar(8),
    @AccountCode varchar(20),
    @ExcludeZero varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    -- The patient's stays first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    WHERE v.HospNum = @HospNum
        AND (@Account = '' OR v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @Account))
    EXEC sp_VELK_FillAccountBalances
    SELECT v.IDNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(v.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        v.AdmDate, v.DcrDate,
        IsNull(b.HospitalBill, 0) + IsNull(b.ProfFee, 0) AS Charges,
        IsNull(b.Payments, 0) + IsNull(b.Adjustments, 0) AS Credits,
        IsNull(b.Balance, 0) AS Balance
    FROM #Accounts a
    INNER JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    LEFT JOIN #AccountBalances b ON b.IDNum = v.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE @ExcludeZero <> 'TRUE' OR IsNull(b.Balance, 0) <> 0
    ORDER BY v.DcrDate, v.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
