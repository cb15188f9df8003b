-- The aging of the receivables of one business class summed per paying account (one
-- account when @AccountNum is given), with the buckets and the accounts' parts of
-- sp_VELK_RepAgingSpecification.
CREATE PROCEDURE sp_VELK_RepAgingSpecificationSummary
    @BusinessClass varchar(10),
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1),
    @AccountNum varchar(20)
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
      AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum)
    -- Discharged up to @EndDate itself, as the class's own bills (the smallest step of a
    -- stored time past it).
    DECLARE @EndBefore datetime
    SET @EndBefore = DateAdd(millisecond, 3, @EndDate)
    EXEC sp_VELK_AddPartitionedAdmissions @StartDate, @EndBefore, @AccountNum
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
    SELECT c.AccountNum, c.Company, IsNull(k.BusinessClass, c.BusinessClassID) AS BusinessClass,
        Count(*) AS Accounts,
        Sum(CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END) AS Current30,
        Sum(CASE WHEN a.Days > 30 AND a.Days <= 60 THEN a.Balance ELSE 0 END) AS Days60,
        Sum(CASE WHEN a.Days > 60 AND a.Days <= 90 THEN a.Balance ELSE 0 END) AS Days90,
        Sum(CASE WHEN a.Days > 90 AND a.Days <= 120 THEN a.Balance ELSE 0 END) AS Days120,
        Sum(CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END) AS Over120,
        Sum(a.Balance) AS Balance
    FROM (
        SELECT v.IDNum, o.AccountNum,
            DateDiff(day, v.DcrDate, @EndDate) AS Days,
            o.HospBill + o.ProfFee AS Balance
        FROM #AccountsOwed o
        JOIN tbVelkMaster v ON v.IDNum = o.IDNum
        WHERE (@PatientType = '3' OR (@PatientType = '1' AND v.PatientType = 'I') OR (@PatientType = '2' AND v.PatientType = 'O'))
    ) a
    JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
    WHERE c.BusinessClassID = @BusinessClass AND a.Balance <> 0
      AND (IsNull(@AccountNum, '') = '' OR c.AccountNum = @AccountNum)
    GROUP BY c.AccountNum, c.Company, IsNull(k.BusinessClass, c.BusinessClassID)
    ORDER BY c.Company, c.AccountNum
END
