-- The ledger of a paying account (or of the accounts of a business class): every line
-- posted in a period to its receivables, as debit or credit. @ByTransDate 0 orders the
-- lines by admission, 1 by the date they were posted.
CREATE PROCEDURE sp_VELK_RepAccountLedger
    @StartDate datetime,
    @EndDate datetime,
    @AccountCode varchar(20),
    @ClassCode varchar(10),
    @ByTransDate smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    DECLARE @Class varchar(10)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    -- The lines posted in the period, gathered first: read together with the admissions and
    -- put in an order of their own, the ledger's lines would all be worked out before any
    -- was chosen.
    SELECT l.IDNum, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Balance
    INTO #PeriodLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate >= @StartDate AND l.TransDate < DateAdd(day, 1, @EndDate)
    SELECT v.IDNum, v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(v.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate,
        l.TransDate, IsNull(l.RefNum, '') AS RefNum, IsNull(l.RevenueID, '') AS RevenueID,
        l.Debit AS Debit,
        l.Credit AS Credit,
        l.Balance AS Net
    FROM tbVelkMaster v
    INNER JOIN #PeriodLines l ON l.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
    WHERE (@Account = '' OR v.AccountNum = @Account)
        AND (@Class = '' OR c.BusinessClassID = @Class)
    ORDER BY CASE WHEN @ByTransDate = 1 THEN l.TransDate ELSE v.DcrDate END,
        v.IDNum, l.TransDate, l.LineID
END
