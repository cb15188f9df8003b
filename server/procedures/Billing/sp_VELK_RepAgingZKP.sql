-- The receivable aging of site ZKP, by the aging code its option window sends: "1", "4",
-- "7" and "10" age one account (@Code, its number), "3", "6", "9" and "12" the companies of
-- one business class (@Code, the class code), "2", "5", "8" and "11" the personal accounts
-- (accounts without a company row, or whose company row is of class "P"). The codes "7",
-- "8", "10", "11" and "12" count the doctors' fees as well (fee lines less what settles them).
-- Each admission or visit discharged from @StartDate to the end of @EndDate's day whose
-- lines up to then leave a balance goes into the column of its age, the days from its
-- discharge to @EndDate: 0-30 (current), 31-60, 61-90, 91-120 and over 120, under each
-- account that owes a part of it with that part (sp_VELK_FillAccountsOwed: a partitioned
-- bill's shares by the share rule, the patient's own part a personal account).
--   @Sides 'D': the accounts' parts that are owed (above zero); 'C': those paid beyond
--   (below zero); 'B': both.
--   @Level 0: one row per admission; 1: one row per account.
CREATE PROCEDURE sp_VELK_RepAgingZKP
    @Code varchar(20),
    @StartDate datetime,
    @EndDate datetime,
    @AgingCode varchar(2),
    @Sides varchar(1),
    @Level smallint
AS
BEGIN
    SET NOCOUNT ON
    -- An end with or without its time means the whole day.
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @EndDate, 101)))
    DECLARE @WithFees bit
    SET @WithFees = CASE WHEN @AgingCode IN ('7', '8', '10', '11', '12') THEN 1 ELSE 0 END
    -- The admissions of the period the code may find an account owing on: those whose paying
    -- account the code asks for, and the partitioned ones (naming the account, for one
    -- account), whose other accounts the share rule finds.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum)
    SELECT v.IDNum
    FROM tbVelkMaster v
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
      AND ((@AgingCode IN ('1', '4', '7', '10') AND v.PayingAccount = @Code)
           OR (@AgingCode IN ('3', '6', '9', '12') AND c.AccountNum IS NOT NULL AND IsNull(c.Class, '') <> 'P'
               AND c.BusinessClassID = @Code)
           OR (@AgingCode IN ('2', '5', '8', '11') AND (c.AccountNum IS NULL OR IsNull(c.Class, '') = 'P')))
    DECLARE @PartitionAccount varchar(20)
    SET @PartitionAccount = CASE WHEN @AgingCode IN ('1', '4', '7', '10') THEN IsNull(@Code, '') ELSE '' END
    EXEC sp_VELK_AddPartitionedAdmissions @StartDate, @DayAfter, @PartitionAccount
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
    -- Each account's part of each admission, the accounts the code asks for. A personal
    -- account (the patient's own part of a partitioned bill too) is headed by the patient.
    SELECT v.IDNum, v.DcrDate, DateDiff(day, v.DcrDate, @EndDate) AS Days, o.AccountNum,
        CASE WHEN @WithFees = 1 THEN o.HospBill + o.ProfFee ELSE o.HospBill END AS Balance,
        CASE WHEN c.AccountNum IS NULL OR IsNull(c.Class, '') = 'P'
             THEN IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '')
             ELSE c.Company END AS Company,
        CASE WHEN c.AccountNum IS NULL OR IsNull(c.Class, '') = 'P' THEN 'PERSONAL ACCOUNTS'
             ELSE IsNull(k.BusinessClass, IsNull(c.BusinessClassID, '')) END AS BusinessClass,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName
    INTO #ZkpAdmissions
    FROM #AccountsOwed o
    JOIN tbVelkMaster v ON v.IDNum = o.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE (@AgingCode IN ('1', '4', '7', '10') AND o.AccountNum = @Code)
       OR (@AgingCode IN ('3', '6', '9', '12') AND c.AccountNum IS NOT NULL AND IsNull(c.Class, '') <> 'P'
           AND c.BusinessClassID = @Code)
       OR (@AgingCode IN ('2', '5', '8', '11') AND (c.AccountNum IS NULL OR IsNull(c.Class, '') = 'P'))
    SELECT a.AccountNum, a.Company, a.BusinessClass,
        CASE WHEN @Level = 0 THEN a.IDNum ELSE '' END AS IDNum,
        CASE WHEN @Level = 0 THEN a.PatientName ELSE '' END AS PatientName,
        CASE WHEN @Level = 0 THEN a.DcrDate ELSE NULL END AS DcrDate,
        CASE WHEN @Level = 0 THEN a.Days ELSE NULL END AS Days,
        Count(*) AS Patients,
        Sum(CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END) AS AgeCurrent,
        Sum(CASE WHEN a.Days BETWEEN 31 AND 60 THEN a.Balance ELSE 0 END) AS Age30Day,
        Sum(CASE WHEN a.Days BETWEEN 61 AND 90 THEN a.Balance ELSE 0 END) AS Age60Day,
        Sum(CASE WHEN a.Days BETWEEN 91 AND 120 THEN a.Balance ELSE 0 END) AS Age90Day,
        Sum(CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END) AS Age120Day,
        Sum(a.Balance) AS Balance
    FROM #ZkpAdmissions a
    WHERE (@Sides = 'D' AND a.Balance > 0) OR (@Sides = 'C' AND a.Balance < 0) OR (@Sides = 'B' AND a.Balance <> 0)
    GROUP BY a.AccountNum, a.Company, a.BusinessClass,
        CASE WHEN @Level = 0 THEN a.IDNum ELSE '' END,
        CASE WHEN @Level = 0 THEN a.PatientName ELSE '' END,
        CASE WHEN @Level = 0 THEN a.DcrDate ELSE NULL END,
        CASE WHEN @Level = 0 THEN a.Days ELSE NULL END
    ORDER BY a.BusinessClass, a.Company, a.AccountNum, DcrDate, IDNum
END
