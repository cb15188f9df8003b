-- The income (charges: hospital bill "D" and doctors' fees "P" lines) of a period per paying
-- account, split by patient class: in-patients, out-patients and both. @PatientType "I" or
-- "O" keeps one class, any other letter both; a business-class code keeps its accounts.
-- @Detailed 1 gives one row per account and revenue code, 0 one row per account. Patients
-- paying for themselves are one account, "PERSONAL ACCOUNTS". The sums are made in decimals:
-- one past what money holds comes back as the figure it is, for the reader to refuse by its
-- column and line, rather than as the server's overflow alone.
CREATE PROCEDURE sp_Velk_RepIncomeAllCompanies
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1),
    @ClassCode varchar(20),
    @Detailed smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(20)
    DECLARE @After datetime
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    SET @After = DateAdd(day, 1, @EndDate)

    SELECT CASE WHEN c.AccountNum IS NULL THEN '' ELSE c.AccountNum END AS AccountNum,
           IsNull(c.Company, 'PERSONAL ACCOUNTS') AS Company,
           IsNull(c.BusinessClassID, '') AS ClassCode,
           CASE WHEN @Detailed = 1 THEN IsNull(l.RevenueID, '') ELSE '' END AS RevenueID,
           CASE WHEN @Detailed = 1 THEN IsNull(rc.ItemName, IsNull(l.RevenueID, '')) ELSE '' END AS Revenue,
           CASE WHEN l.PatientType = 'I' THEN IsNull(l.Amount, 0) ELSE 0 END AS InPatient,
           CASE WHEN l.PatientType = 'O' THEN IsNull(l.Amount, 0) ELSE 0 END AS OutPatient,
           IsNull(l.Amount, 0) AS Amount
    INTO #Income
    FROM (SELECT PatientType, IDNum, RevenueID, Amount, AccountNum FROM vwVelkLedgerLines
          WHERE LineKind IN ('CHARGE', 'FEE') AND TransDate >= @StartDate AND TransDate < @After) l
    LEFT JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = CASE WHEN IsNull(l.AccountNum, '') = '' THEN v.PayingAccount ELSE l.AccountNum END
    LEFT JOIN Build_File..tbCoRevenueCode rc ON rc.RevenueID = l.RevenueID
    WHERE (@PatientType NOT IN ('I', 'O') OR l.PatientType = @PatientType)
      AND (@Class = '' OR c.BusinessClassID = @Class)

    SELECT AccountNum, Company, ClassCode, RevenueID, Revenue,
           Sum(Cast(InPatient AS decimal(38, 4))) AS InPatient, Sum(Cast(OutPatient AS decimal(38, 4))) AS OutPatient,
           Sum(Cast(Amount AS decimal(38, 4))) AS Total
    FROM #Income
    GROUP BY AccountNum, Company, ClassCode, RevenueID, Revenue
    ORDER BY Company, RevenueID
    DROP TABLE #Income
END
