-- The receivables of the admissions and visits discharged in a period owed by the company
-- accounts of a business class (every class when the code is empty), with their figures, by
-- class and account: each company's part of each bill (sp_VELK_FillAccountsOwed: a
-- partitioned bill's shares by the share rule; the patients' own parts are no company's).
CREATE PROCEDURE sp_Velk_RepReceivableDetailByClass
    @StartDate datetime,
    @EndDate datetime,
    @ClassCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Class varchar(20)
    DECLARE @DayAfter datetime
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    SET @DayAfter = DateAdd(day, 1, @EndDate)
    -- The report's admissions first (those of the class's accounts, and the partitioned ones,
    -- whose other accounts the share rule finds); then the figures of their own lines.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT v.IDNum
    FROM tbVelkMaster v
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
      AND (@Class = '' OR c.BusinessClassID = @Class)
    EXEC sp_VELK_AddPartitionedAdmissions @StartDate, @DayAfter, ''
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, 0
    SELECT IsNull(c.BusinessClassID, '') AS ClassCode, IsNull(bc.BusinessClass, 'NO BUSINESS CLASS') AS BusinessClass,
           o.AccountNum, c.Company, v.IDNum, v.PatientType, v.DcrDate,
           LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
           o.HospitalCharge AS HospitalBill, o.FeeCharge AS ProfFee,
           o.HospitalPayment + o.FeePayment + o.HospitalCredit + o.FeeCredit AS Credits, o.HospBill + o.ProfFee AS Balance
    FROM #AccountsOwed o
    INNER JOIN tbVelkMaster v ON v.IDNum = o.IDNum
    INNER JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE @Class = '' OR c.BusinessClassID = @Class
    ORDER BY BusinessClass, c.Company, PatientName, v.IDNum
    DROP TABLE #AccountsOwed
    DROP TABLE #OwedAdmissions
END
