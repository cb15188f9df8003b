-- Fills the comparative credit and collection report for a month: per paying account the
-- charges posted (debit lines) and the receipts collected within the period, beside those
-- of the month before.
-- Cancelled receipts (status "C") are left out.
CREATE PROCEDURE sp_Velk_Load_CreditAndCollectionComparative
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @PrevStart datetime
    SET @PrevStart = DateAdd(month, -1, @StartDate)
    DELETE FROM tbVelkCreditCollectionComparative
    INSERT INTO tbVelkCreditCollectionComparative (StartDate, AccountNum, Company, Charges, Collections, PrevCharges, PrevCollections)
    SELECT @StartDate, x.AccountNum, IsNull(c.Company, 'PERSONAL'),
        Sum(x.Charges), Sum(x.Collections), Sum(x.PrevCharges), Sum(x.PrevCollections)
    FROM (
        SELECT v.PayingAccount AS AccountNum,
            CASE WHEN l.TransDate >= @StartDate THEN l.Amount ELSE 0 END AS Charges, 0 AS Collections,
            CASE WHEN l.TransDate < @StartDate THEN l.Amount ELSE 0 END AS PrevCharges, 0 AS PrevCollections
        FROM vwVelkLedgerLines l
        JOIN tbVelkMaster v ON v.IDNum = l.IDNum
        WHERE l.LineKind IN ('CHARGE', 'FEE') AND l.TransDate >= @PrevStart AND l.TransDate <= @EndDate
        UNION ALL
        SELECT IsNull(o.AccountNum, ''), 0, CASE WHEN o.TransDate >= @StartDate THEN o.Amount ELSE 0 END,
            0, CASE WHEN o.TransDate < @StartDate THEN o.Amount ELSE 0 END
        FROM tbCashORMaster o
        WHERE IsNull(o.Status, '') <> 'C' AND o.TransDate >= @PrevStart AND o.TransDate <= @EndDate
    ) x
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = x.AccountNum
    GROUP BY x.AccountNum, c.Company
END
