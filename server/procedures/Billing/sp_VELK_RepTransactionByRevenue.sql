-- The lines posted from @StartDate to the end of @EndDate's day, by revenue, as debits and
-- credits the way vwVelkLedgerLines tells them (mirror lines move nothing): of the
-- self-paying patients (@SelfPay 'Y': accounts without a company row, or whose company row
-- is of class "P"), else of the company accounts, narrowed to @AccountNum and to the
-- business class @ClassCode when they are given.
--   @Level 0: one row per line; 1: one row per account and revenue (the class summary);
--   2: one row per revenue.
CREATE PROCEDURE sp_VELK_RepTransactionByRevenue
    @StartDate datetime,
    @EndDate datetime,
    @SelfPay varchar(1),
    @AccountNum varchar(20),
    @ClassCode varchar(10),
    @Level smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @EndDate, 101)))
    -- The lines posted in the period, gathered in one pass and grouped after: grouped in one
    -- statement with the ledger's lines, every figure of every line of the hospital would be
    -- worked out.
    SELECT l.IDNum, l.RevenueID, l.TransDate, l.RefNum, l.Debit, l.Credit, l.Balance
    INTO #RevenueLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate >= @StartDate AND l.TransDate < @DayAfter AND l.Side <> ''
    SELECT IsNull(l.RevenueID, '') AS RevenueID, IsNull(r.ItemName, IsNull(l.RevenueID, '')) AS Revenue,
        CASE WHEN @Level = 1 THEN v.PayingAccount ELSE '' END AS AccountNum,
        CASE WHEN @Level = 1 THEN IsNull(c.Company, v.PayingAccount) ELSE '' END AS Company,
        CASE WHEN @Level = 0 THEN l.IDNum ELSE '' END AS IDNum,
        CASE WHEN @Level = 0 THEN IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') ELSE '' END AS PatientName,
        CASE WHEN @Level = 0 THEN l.TransDate ELSE NULL END AS TransDate,
        CASE WHEN @Level = 0 THEN IsNull(l.RefNum, '') ELSE '' END AS RefNum,
        Sum(l.Debit) AS Debit,
        Sum(l.Credit) AS Credit,
        Sum(l.Balance) AS Net
    FROM #RevenueLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE ((@SelfPay = 'Y' AND (c.AccountNum IS NULL OR IsNull(c.Class, '') = 'P'))
           OR (@SelfPay <> 'Y' AND c.AccountNum IS NOT NULL AND IsNull(c.Class, '') <> 'P'
               AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum)
               AND (IsNull(@ClassCode, '') = '' OR c.BusinessClassID = @ClassCode)))
    GROUP BY IsNull(l.RevenueID, ''), IsNull(r.ItemName, IsNull(l.RevenueID, '')),
        CASE WHEN @Level = 1 THEN v.PayingAccount ELSE '' END,
        CASE WHEN @Level = 1 THEN IsNull(c.Company, v.PayingAccount) ELSE '' END,
        CASE WHEN @Level = 0 THEN l.IDNum ELSE '' END,
        CASE WHEN @Level = 0 THEN IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') ELSE '' END,
        CASE WHEN @Level = 0 THEN l.TransDate ELSE NULL END,
        CASE WHEN @Level = 0 THEN IsNull(l.RefNum, '') ELSE '' END
    ORDER BY Company, AccountNum, Revenue, RevenueID, TransDate, IDNum, RefNum
END
