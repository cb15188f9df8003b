-- The aging of the open receivables as of a date: each admission or visit discharged by
-- the end of that day whose lines up to then leave a balance, aged by the days from its
-- discharge to the date (0-30, 31-60, 61-90, 91-120 and over 120 days). An account code
-- keeps that account; @Summary 1 answers one row per account with its totals.
CREATE PROCEDURE sp_VELK_RepAgingOfAccounts
    @AsOf datetime,
    @AsOfEnd datetime,
    @AccountCode varchar(20),
    @Summary smallint
AS
BEGIN
    SET NOCOUNT ON
    -- The admissions discharged by the date first, then their lines posted by then, gathered
    -- before they are summed (summed in one statement with the ledger's lines, every figure
    -- of every line of the hospital would be worked out): one account's through each line
    -- table's index of admissions; every account's, nearly the whole ledger, in one pass.
    SELECT v.IDNum, v.HospNum, v.AccountNum, DateDiff(day, v.DcrDate, @AsOf) AS Days
    INTO #AgedAdmissions
    FROM tbVelkMaster v
    WHERE v.DcrDate <= @AsOfEnd
        AND (IsNull(@AccountCode, '') = '' OR v.AccountNum = @AccountCode)
    CREATE TABLE #AgedLines (IDNum varchar(10), Balance money)
    IF IsNull(@AccountCode, '') = ''
        INSERT INTO #AgedLines (IDNum, Balance)
        SELECT l.IDNum, l.Balance FROM vwVelkLedgerLines l WHERE l.TransDate <= @AsOfEnd
    ELSE
        INSERT INTO #AgedLines (IDNum, Balance)
        SELECT l.IDNum, l.Balance FROM vwVelkLedgerLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #AgedAdmissions) AND l.TransDate <= @AsOfEnd
    -- Each admission's balance, found by its number when the admissions are read.
    CREATE TABLE #AgedBalances (IDNum varchar(10) PRIMARY KEY, Balance money)
    INSERT INTO #AgedBalances (IDNum, Balance) SELECT IDNum, Sum(Balance) FROM #AgedLines GROUP BY IDNum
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
            v.Days, b.Balance
        FROM #AgedAdmissions v
        JOIN #AgedBalances b ON b.IDNum = v.IDNum
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
        WHERE b.Balance <> 0
    ) a
    GROUP BY a.Company, a.AccountNum,
        CASE WHEN @Summary = 1 THEN '' ELSE a.IDNum END,
        CASE WHEN @Summary = 1 THEN '' ELSE a.PatientName END
    ORDER BY 1, 4, 3
END
