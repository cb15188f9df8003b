-- Each paying account's receivable balance at a year's end beside its balance a year
-- before. @CutOff 1 counts only admissions and visits discharged by the date; @ExcludePF 1
-- leaves the professional-fee lines ("P") out.
CREATE PROCEDURE sp_VELK_RepYearEndComparative
    @EndDate datetime,
    @CutOff smallint,
    @ExcludePF smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @PrevEnd datetime
    SET @PrevEnd = DateAdd(year, -1, @EndDate)
    -- Every line's part of the two balances, gathered in one pass and summed per account
    -- after (summed in one statement with the ledger's lines, every figure of every line
    -- would be worked out).
    SELECT l.IDNum,
        CASE WHEN l.TransDate < DateAdd(day, 1, @EndDate) THEN l.Balance ELSE 0 END AS Balance,
        CASE WHEN l.TransDate < DateAdd(day, 1, @PrevEnd) THEN l.Balance ELSE 0 END AS PrevBalance
    INTO #YearEndLines
    FROM vwVelkLedgerLines l
    WHERE @ExcludePF = 0 OR l.Side <> 'F'
    SELECT IsNull(v.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company,
        Sum(l.Balance) AS Balance,
        Sum(l.PrevBalance) AS PrevBalance
    FROM #YearEndLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    WHERE @CutOff = 0 OR v.DcrDate < DateAdd(day, 1, @EndDate)
    GROUP BY v.AccountNum, c.Company
    ORDER BY IsNull(c.Company, 'PERSONAL')
END
