-- The aging of the patients' receivables that every aging report prints. Each admission or
-- visit discharged from @StartDate to the end of @EndDate's day whose lines up to then leave
-- a balance goes into the column of its age, the days from its discharge to @EndDate: 0-30
-- (current), 31-60, 61-90, 91-120 and over 120, under each account that owes a part of it
-- with that part (sp_VELK_FillAccountsOwed: a partitioned bill's shares by the share rule).
-- Only the lines of the admissions in the period are read, through each line table's IDNum
-- index.
--   @AccountNum, @ClassCode: one paying account, one business class (empty: all).
--   @CutOff '1': a line counts by its cut-off date (its posting date when it has none).
--   @PFFlag: the report's fee flag; the doctors' fees each account owes are added to its
--   hospital bill when it is one of the characters of @PFWith.
--   @WithAddress '1': the patient's address is given.
--   @Level 0: one row per admission; 1: one row per account; 2: one row per account and
--   year of discharge.
-- Personal accounts (no company row), the patient's own part of a partitioned bill among
-- them, answer as the account "PERSONAL". The remarks of the summary of accounts for
-- @EndDate's date come with every row.
CREATE PROCEDURE sp_VELK_RepPatientAging
    @StartDate datetime,
    @EndDate datetime,
    @AccountNum varchar(20),
    @ClassCode varchar(10),
    @PFFlag varchar(1),
    @PFWith varchar(4),
    @CutOff varchar(1),
    @WithAddress varchar(1),
    @Level smallint
AS
BEGIN
    SET NOCOUNT ON
    -- An end with or without its time ("23:59:59.99") means the whole day.
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @EndDate, 101)))
    DECLARE @WithFees bit
    DECLARE @ByCutOff smallint
    SET @ByCutOff = CASE WHEN @CutOff = '1' THEN 1 ELSE 0 END
    SET @WithFees = CASE WHEN CharIndex(IsNull(@PFFlag, ''), IsNull(@PFWith, '')) > 0 THEN 1 ELSE 0 END
    -- The admissions of the period the account or class may owe on: those it is the paying
    -- account of, and the partitioned ones (their other accounts are found by the share rule).
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    -- One account's bills through the bills' index of accounts (asked with an OR beside the
    -- whole list, every admission of the hospital would be read for one account's few).
    IF IsNull(@AccountNum, '') = ''
        INSERT INTO #OwedAdmissions (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v
        WHERE v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
          AND (IsNull(@ClassCode, '') = ''
               OR v.PayingAccount IN (SELECT c.AccountNum FROM Build_File..tbCoCompany c WHERE c.BusinessClassID = @ClassCode))
    ELSE
        -- The bills it pays (the patient's own where the bill names no account, and the
        -- partitions' places: vwVelkBillPayers).
        INSERT INTO #OwedAdmissions (IDNum)
        SELECT DISTINCT v.IDNum FROM vwVelkBillPayers b
        CROSS JOIN tbVelkMaster v
        WHERE b.AccountNum = @AccountNum AND v.IDNum = b.IDNum AND v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
          AND (IsNull(@ClassCode, '') = ''
               OR v.PayingAccount IN (SELECT c.AccountNum FROM Build_File..tbCoCompany c WHERE c.BusinessClassID = @ClassCode))
    -- Every bill of the period is in the list when no account or class is asked.
    IF IsNull(@AccountNum, '') <> '' OR IsNull(@ClassCode, '') <> ''
        EXEC sp_VELK_AddPartitionedAdmissions @StartDate, @DayAfter, @AccountNum
    -- What each paying account owes of each of them (the patient's own part under the
    -- patient's own account, which has no company row: PERSONAL).
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, @ByCutOff, 0
    -- The first moment of each age: a bill discharged before @Over30 is more than 30 days
    -- old at @EndDate, its days counted from date to date as DateDiff counts them. Each
    -- row's age is told by comparing its stored date, without working out its days again
    -- for every column.
    DECLARE @Over30 datetime, @Over60 datetime, @Over90 datetime, @Over120 datetime
    SET @Over30 = DateAdd(day, -31, @DayAfter)
    SET @Over60 = DateAdd(day, -61, @DayAfter)
    SET @Over90 = DateAdd(day, -91, @DayAfter)
    SET @Over120 = DateAdd(day, -121, @DayAfter)
    DECLARE @Remarks varchar(1000)
    SET @Remarks = IsNull((SELECT Max(r.Remarks) FROM tbVelkSummaryOfAccounts_Remarks r
        WHERE convert(varchar(10), r.ReportDate, 101) = convert(varchar(10), @EndDate, 101)), '')

    -- The rows are read from the accounts owed as they are printed, not copied first: one
    -- row per admission needs no grouping, only its order; the summaries need no patient.
    -- Each account's balance is its hospital bill, with its fees when the report adds them.
    IF @Level = 0
        SELECT IsNull(c.AccountNum, 'PERSONAL') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
            IsNull(k.BusinessClass, IsNull(c.BusinessClassID, 'PERSONAL ACCOUNTS')) AS BusinessClass,
            v.IDNum, v.HospNum,
            IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
            CASE WHEN @WithAddress = '1' THEN LTrim(RTrim(IsNull(m.HouseStreet, '') + ' ' + IsNull(m.Barangay, ''))) ELSE '' END AS Address,
            v.DcrDate, DateDiff(day, v.DcrDate, @EndDate) AS Days, 0 AS DcrYear, 1 AS Patients,
            CASE WHEN v.DcrDate >= @Over30 THEN o.Balance ELSE 0 END AS AgeCurrent,
            CASE WHEN v.DcrDate < @Over30 AND v.DcrDate >= @Over60 THEN o.Balance ELSE 0 END AS Age30Day,
            CASE WHEN v.DcrDate < @Over60 AND v.DcrDate >= @Over90 THEN o.Balance ELSE 0 END AS Age60Day,
            CASE WHEN v.DcrDate < @Over90 AND v.DcrDate >= @Over120 THEN o.Balance ELSE 0 END AS Age90Day,
            CASE WHEN v.DcrDate < @Over120 THEN o.Balance ELSE 0 END AS Age120Day,
            o.Balance AS Balance,
            @Remarks AS Remarks
        FROM (SELECT IDNum, AccountNum, CASE WHEN @WithFees = 1 THEN HospBill + ProfFee ELSE HospBill END AS Balance
              FROM #AccountsOwed) o
        JOIN tbVelkMaster v ON v.IDNum = o.IDNum
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
        LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
        WHERE (IsNull(@AccountNum, '') = '' OR o.AccountNum = @AccountNum)
          AND (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)
          AND o.Balance <> 0
        ORDER BY 2, 1, v.DcrDate, v.IDNum
    ELSE
        SELECT IsNull(c.AccountNum, 'PERSONAL') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
            IsNull(k.BusinessClass, IsNull(c.BusinessClassID, 'PERSONAL ACCOUNTS')) AS BusinessClass,
            '' AS IDNum, '' AS HospNum, '' AS PatientName, '' AS Address, NULL AS DcrDate, NULL AS Days,
            CASE WHEN @Level = 2 THEN Year(v.DcrDate) ELSE 0 END AS DcrYear,
            Count(*) AS Patients,
            Sum(CASE WHEN v.DcrDate >= @Over30 THEN o.Balance ELSE 0 END) AS AgeCurrent,
            Sum(CASE WHEN v.DcrDate < @Over30 AND v.DcrDate >= @Over60 THEN o.Balance ELSE 0 END) AS Age30Day,
            Sum(CASE WHEN v.DcrDate < @Over60 AND v.DcrDate >= @Over90 THEN o.Balance ELSE 0 END) AS Age60Day,
            Sum(CASE WHEN v.DcrDate < @Over90 AND v.DcrDate >= @Over120 THEN o.Balance ELSE 0 END) AS Age90Day,
            Sum(CASE WHEN v.DcrDate < @Over120 THEN o.Balance ELSE 0 END) AS Age120Day,
            Sum(o.Balance) AS Balance,
            @Remarks AS Remarks
        FROM (SELECT IDNum, AccountNum, CASE WHEN @WithFees = 1 THEN HospBill + ProfFee ELSE HospBill END AS Balance
              FROM #AccountsOwed) o
        JOIN tbVelkMaster v ON v.IDNum = o.IDNum
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
        LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
        WHERE (IsNull(@AccountNum, '') = '' OR o.AccountNum = @AccountNum)
          AND (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)
          AND o.Balance <> 0
        GROUP BY CASE WHEN @Level = 2 THEN Year(v.DcrDate) ELSE 0 END, IsNull(c.Company, 'PERSONAL'), IsNull(c.AccountNum, 'PERSONAL'),
            IsNull(k.BusinessClass, IsNull(c.BusinessClassID, 'PERSONAL ACCOUNTS'))
        ORDER BY 10, 2, 1, 3
END
