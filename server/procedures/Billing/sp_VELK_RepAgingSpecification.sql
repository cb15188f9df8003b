-- The aging of the receivables of the paying accounts of one business class: each account's
-- admissions and visits (in-patients "1", out-patients "2", both "3") discharged from the
-- start to the end date, with each account's part of the balance of the lines posted up to
-- the end date (sp_VELK_FillAccountsOwed: a partitioned bill's shares by the share rule) put
-- in the bucket of its age in days since discharge.
CREATE PROCEDURE sp_VELK_RepAgingSpecification
    @BusinessClass varchar(10),
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    -- The period's admissions of the class's accounts and the partitioned ones (whose other
    -- accounts the share rule finds), then what each paying account owes of each from the
    -- lines posted up to the end date.
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @EndDate, 101)))
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE c.BusinessClassID = @BusinessClass AND v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate
    -- Discharged up to @EndDate itself, as the class's own bills (the smallest step of a
    -- stored time past it).
    DECLARE @EndBefore datetime
    SET @EndBefore = DateAdd(millisecond, 3, @EndDate)
    EXEC sp_VELK_AddPartitionedAdmissions @StartDate, @EndBefore, ''
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
    SELECT c.AccountNum, c.Company, IsNull(k.BusinessClass, c.BusinessClassID) AS BusinessClass,
        a.IDNum, a.HospNum, a.PatientName, a.DcrDate, a.Days,
        CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END AS Current30,
        CASE WHEN a.Days > 30 AND a.Days <= 60 THEN a.Balance ELSE 0 END AS Days60,
        CASE WHEN a.Days > 60 AND a.Days <= 90 THEN a.Balance ELSE 0 END AS Days90,
        CASE WHEN a.Days > 90 AND a.Days <= 120 THEN a.Balance ELSE 0 END AS Days120,
        CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END AS Over120,
        a.Balance
    FROM (
        SELECT v.IDNum, v.HospNum, o.AccountNum, v.DcrDate,
            IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
            DateDiff(day, v.DcrDate, @EndDate) AS Days,
            o.HospBill + o.ProfFee AS Balance
        FROM #AccountsOwed o
        JOIN tbVelkMaster v ON v.IDNum = o.IDNum
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
        WHERE (@PatientType = '3' OR (@PatientType = '1' AND v.PatientType = 'I') OR (@PatientType = '2' AND v.PatientType = 'O'))
    ) a
    JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
    WHERE c.BusinessClassID = @BusinessClass AND a.Balance <> 0
    ORDER BY c.Company, c.AccountNum, a.DcrDate, a.IDNum
END
