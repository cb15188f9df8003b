-- The open items of a paying account: each of its receivables of the patient type ("I",
-- "O"; any other both) that has something to pay, with the interest and the attorney's fee
-- on the balance at the given rates (fractions: 0.12 for 12%) and the total due.
CREATE PROCEDURE sp_VELK_RepOpenItems
    @AccountCode varchar(20),
    @PatientType varchar(1),
    @Rate float,
    @AttyFee float
AS
BEGIN
    SET NOCOUNT ON
    -- The account's admissions first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    WHERE v.AccountNum = LTrim(RTrim(IsNull(@AccountCode, '')))
        AND (@PatientType NOT IN ('I', 'O') OR v.PatientType = @PatientType)
    EXEC sp_VELK_FillAccountBalances
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.DcrDate, b.Balance,
        Round(b.Balance * IsNull(@Rate, 0), 2) AS Interest,
        Round(b.Balance * IsNull(@AttyFee, 0), 2) AS AttorneysFee,
        b.Balance + Round(b.Balance * IsNull(@Rate, 0), 2) + Round(b.Balance * IsNull(@AttyFee, 0), 2) AS TotalDue
    FROM #AccountBalances b
    INNER JOIN tbVelkMaster v ON v.IDNum = b.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE b.Balance <> 0
    ORDER BY v.DcrDate, v.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
