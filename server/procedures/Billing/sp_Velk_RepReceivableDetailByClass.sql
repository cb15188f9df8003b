-- The receivables of the admissions and visits discharged in a period whose account belongs
-- to a business class (every class when the code is empty), with their figures, by class
-- and account.
CREATE PROCEDURE sp_Velk_RepReceivableDetailByClass
    @StartDate datetime,
    @EndDate datetime,
    @ClassCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(20)
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    -- The report's admissions first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum)
    SELECT v.IDNum
    FROM tbVelkMaster v
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate)
      AND (@Class = '' OR c.BusinessClassID = @Class)
    EXEC sp_VELK_FillAccountBalances
    SELECT IsNull(c.BusinessClassID, '') AS ClassCode, IsNull(bc.BusinessClass, 'NO BUSINESS CLASS') AS BusinessClass,
           v.AccountNum, c.Company, v.IDNum, v.PatientType, v.DcrDate,
           LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
           IsNull(b.HospitalBill, 0) AS HospitalBill, IsNull(b.ProfFee, 0) AS ProfFee,
           IsNull(b.Payments, 0) + IsNull(b.Adjustments, 0) AS Credits, IsNull(b.Balance, 0) AS Balance
    FROM #Accounts a
    INNER JOIN tbVelkMaster v ON v.IDNum = a.IDNum
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    LEFT JOIN #AccountBalances b ON b.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    ORDER BY BusinessClass, c.Company, PatientName, v.IDNum
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
