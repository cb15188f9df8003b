-- The ledger of a paying account (or of the accounts of a business class): every line
-- posted in a period to its receivables, as debit or credit. @ByTransDate 0 orders the
-- lines by admission, 1 by the date they were posted.
--   A bill partitioned among several paying accounts is no one account's alone: each of its
-- accounts (the patient's own part under the patient's own account number) is shown the
-- payments and other credits posted in its name (the primary account those in no other
-- account's name) and, in place of the bill's charge lines, its share of them: what it owes
-- at the end of the period and what was credited on its behalf (sp_VELK_FillAccountLines),
-- one line for the hospital bill and one for the doctors' fees, headed "SHARE" and dated
-- with the bill's last charge of the period. So each account's lines come to what it owes.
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
    DECLARE @DayAfter datetime
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    SET @DayAfter = DateAdd(day, 1, @EndDate)
    -- The lines posted in the period, gathered first: read together with the admissions and
    -- put in an order of their own, the ledger's lines would all be worked out before any
    -- was chosen.
    SELECT l.IDNum, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Balance AS Net, l.AccountNum,
        l.HospitalCharge, l.FeeCharge, l.HospitalAmount, l.Side, l.PatientType, l.OfAccount
    INTO #AccountSourceLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate >= @StartDate AND l.TransDate < @DayAfter
    -- Every line shown, with the account it is shown under.
    CREATE TABLE #LedgerLines (IDNum varchar(10), AccountNum varchar(20), LineID int, TransDate datetime, RefNum varchar(20),
        RevenueID varchar(10), Debit money, Credit money, Net money, HospitalCharge money, FeeCharge money, HospitalAmount money,
        Side varchar(1))
    EXEC sp_VELK_FillAccountLines @DayAfter

    SELECT v.IDNum, v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        x.AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate,
        x.TransDate, IsNull(x.RefNum, '') AS RefNum, IsNull(x.RevenueID, '') AS RevenueID,
        x.Debit AS Debit,
        x.Credit AS Credit,
        x.Net AS Net
    FROM #LedgerLines x
    INNER JOIN tbVelkMaster v ON v.IDNum = x.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = x.AccountNum
    WHERE (@Account = '' OR x.AccountNum = @Account)
        AND (@Class = '' OR c.BusinessClassID = @Class)
    ORDER BY CASE WHEN @ByTransDate = 1 THEN x.TransDate ELSE v.DcrDate END,
        v.IDNum, x.TransDate, x.LineID
END
