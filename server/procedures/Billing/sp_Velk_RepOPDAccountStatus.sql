-- The out-patient visits of a period (by visit date) with what they were charged, what was
-- paid and credited, and what is left; an account code keeps that account's visits.
CREATE PROCEDURE sp_Velk_RepOPDAccountStatus
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    -- The period's visits first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum)
    SELECT o.IDNum FROM Patient_Data..tbOutPatient o
    WHERE o.AdmDate >= @StartDate AND o.AdmDate < DateAdd(day, 1, @EndDate)
      AND (@Account = '' OR o.AccountNum = @Account)
    EXEC sp_VELK_FillAccountBalances
    SELECT o.IDNum, o.HospNum, o.AdmDate,
           LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
           IsNull(o.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
           IsNull(b.HospitalBill, 0) + IsNull(b.ProfFee, 0) AS Charges,
           IsNull(b.Payments, 0) AS Payments, IsNull(b.Adjustments, 0) AS Adjustments, IsNull(b.Balance, 0) AS Balance,
           CASE WHEN IsNull(b.Balance, 0) = 0 THEN 'PAID' ELSE 'OPEN' END AS Status
    FROM #Accounts a
    INNER JOIN Patient_Data..tbOutPatient o ON o.IDNum = a.IDNum
    LEFT JOIN #AccountBalances b ON b.IDNum = o.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum
    ORDER BY Company, PatientName, o.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
