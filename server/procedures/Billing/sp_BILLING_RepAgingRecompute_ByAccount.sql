-- Fills the aging work table afresh: each admission or visit discharged within the period
-- whose lines up to the end of the period leave a balance, with its days from discharge to
-- that end, under the account that owes it (every account when empty; "PERSONAL" the
-- accounts without a row in the accounts file, the patients' own). A bill partitioned among
-- several paying accounts stands under each of them with that account's share as it stood at
-- the end of the period (sp_VELK_FillAdmissionShares, the shares the ledger shows).
CREATE PROCEDURE sp_BILLING_RepAgingRecompute_ByAccount
    @StartDate varchar(10),
    @EndDate varchar(10),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @dStart datetime
    DECLARE @dEnd datetime
    DECLARE @After datetime
    SET @dStart = Convert(datetime, @StartDate)
    SET @dEnd = Convert(datetime, @EndDate)
    SET @After = DateAdd(day, 1, @dEnd)

    -- The open admissions and visits of the period, and each one's paying accounts with what
    -- each owes of it.
    CREATE TABLE #Open (IDNum varchar(10), Partitioned int)
    CREATE TABLE #Owed (IDNum varchar(10), AccountNum varchar(20), Balance money)
    -- Only the lines of the period's admissions, through each line table's index of
    -- admissions, gathered first and summed after.
    SELECT l.IDNum, l.Balance
    INTO #PeriodLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v WHERE v.DcrDate >= @dStart AND v.DcrDate < @After)
      AND l.TransDate < @After
    INSERT INTO #Owed (IDNum, AccountNum, Balance)
    SELECT b.IDNum, v.PayingAccount, b.Balance
    FROM (SELECT IDNum, Sum(Balance) AS Balance FROM #PeriodLines GROUP BY IDNum) b
    JOIN tbVelkMaster v ON v.IDNum = b.IDNum
    WHERE b.Balance <> 0
    INSERT INTO #Open (IDNum, Partitioned)
    SELECT o.IDNum, 1 FROM #Owed o WHERE EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster p WHERE p.IDNum = o.IDNum)
    DELETE FROM #Owed WHERE IDNum IN (SELECT IDNum FROM #Open)
    -- The partitioned ones' shares, all of them at once.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) SELECT IDNum FROM #Open
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
        ProfFee money)
    EXEC sp_VELK_FillAdmissionShares @After
    INSERT INTO #Owed (IDNum, AccountNum, Balance)
    SELECT IDNum, AccountNum, Sum(HospBill + ProfFee) FROM #AdmissionShares
    WHERE IsNull(AccountNum, '') <> ''
    GROUP BY IDNum, AccountNum
    HAVING Sum(HospBill + ProfFee) <> 0

    BEGIN TRANSACTION
    DELETE FROM tbRepAgingByAccount
    INSERT INTO tbRepAgingByAccount (AccountNum, Company, IDNum, PatientName, DcrDate, Days, Balance)
    SELECT IsNull(c.AccountNum, 'PERSONAL'), IsNull(c.Company, 'PERSONAL'), v.IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''),
        v.DcrDate, DateDiff(day, v.DcrDate, @dEnd), o.Balance
    FROM #Owed o
    JOIN tbVelkMaster v ON v.IDNum = o.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE IsNull(@AccountNum, '') = ''
       OR (@AccountNum = 'PERSONAL' AND c.AccountNum IS NULL)
       OR o.AccountNum = @AccountNum
    COMMIT TRANSACTION
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
    DROP TABLE #Owed
    DROP TABLE #Open
    DROP TABLE #PeriodLines
END
