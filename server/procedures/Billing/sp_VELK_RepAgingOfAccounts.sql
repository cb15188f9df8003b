-- The aging of the open receivables as of a date: each admission or visit discharged by
-- the end of that day whose lines up to then leave a balance, aged by the days from its
-- discharge to the date (0-30, 31-60, 61-90, 91-120 and over 120 days), under each account
-- that owes a part of it with that part (sp_VELK_FillAccountsOwed: a partitioned bill's
-- shares by the share rule, the patient's own part a personal account). An account code
-- keeps that account; @Summary 1 answers one row per account with its totals. The figures
-- are added in decimals: a sum past what money holds comes back as the figure it is, for the
-- reader to refuse by its column and line, rather than as the server's overflow alone.
CREATE PROCEDURE sp_VELK_RepAgingOfAccounts
    @AsOf datetime,
    @AsOfEnd datetime,
    @AccountCode varchar(20),
    @Summary smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @AsOfEnd, 101)))
    -- The admissions discharged by the date that the account may owe on (those it is the
    -- paying account of, the patient's own where the bill names none, and the partitioned
    -- ones naming it: vwVelkBillPayers), then what each paying account owes of each from the
    -- lines posted by then.
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    -- One account's bills through the bills' indexes of accounts (asked with an OR beside the
    -- whole list, every admission of the hospital would be read for one account's few).
    IF IsNull(@AccountCode, '') = ''
        INSERT INTO #OwedAdmissions (IDNum)
        SELECT v.IDNum FROM tbVelkMaster v WHERE v.DcrDate <= @AsOfEnd
    ELSE
        INSERT INTO #OwedAdmissions (IDNum)
        SELECT DISTINCT v.IDNum FROM vwVelkBillPayers b
        CROSS JOIN tbVelkMaster v
        WHERE b.AccountNum = @AccountCode AND v.IDNum = b.IDNum AND v.DcrDate <= @AsOfEnd
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed @DayAfter, 0, 0
    SELECT a.Company, a.AccountNum,
        CASE WHEN @Summary = 1 THEN '' ELSE a.IDNum END AS IDNum,
        CASE WHEN @Summary = 1 THEN '' ELSE a.PatientName END AS PatientName,
        Count(*) AS Accounts,
        Sum(CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END) AS Days0to30,
        Sum(CASE WHEN a.Days BETWEEN 31 AND 60 THEN a.Balance ELSE 0 END) AS Days31to60,
        Sum(CASE WHEN a.Days BETWEEN 61 AND 90 THEN a.Balance ELSE 0 END) AS Days61to90,
        Sum(CASE WHEN a.Days BETWEEN 91 AND 120 THEN a.Balance ELSE 0 END) AS Days91to120,
        Sum(CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END) AS Over120,
        Sum(a.Balance) AS Balance
    FROM (
        SELECT v.IDNum, IsNull(c.AccountNum, 'PERSONAL') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
            IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
            DateDiff(day, v.DcrDate, @AsOf) AS Days,
            Cast(o.HospBill AS decimal(38, 4)) + Cast(o.ProfFee AS decimal(38, 4)) AS Balance
        FROM #AccountsOwed o
        JOIN tbVelkMaster v ON v.IDNum = o.IDNum
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
        WHERE Cast(o.HospBill AS decimal(38, 4)) + Cast(o.ProfFee AS decimal(38, 4)) <> 0
          AND (IsNull(@AccountCode, '') = '' OR o.AccountNum = @AccountCode)
    ) a
    GROUP BY a.Company, a.AccountNum,
        CASE WHEN @Summary = 1 THEN '' ELSE a.IDNum END,
        CASE WHEN @Summary = 1 THEN '' ELSE a.PatientName END
    ORDER BY 1, 4, 3
END
