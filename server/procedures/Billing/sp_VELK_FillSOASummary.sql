-- Prepares the summarized statement of an admission or visit for one user: the rows of
-- tbBillSOASummary of the admission and user are replaced by one row per revenue code and
-- heading of its lines (headed as vwVelkHeadedLines says: a code paid by the patient and by a
-- company gives the patient's payments a row of their own, not folded into the company's),
-- up to the discharge day when @Complete is not 'Y'. The doctors' fees and
-- the payments, discounts and taxes that settle them (vwVelkLedgerLines) stand under the
-- professional fees. @WithHMO and @WithPHIC
-- say whether the HMO charges and the PHIC parts of the discount details are taken off. A
-- line that the partition windows split carries the whole charge in Amount and the HMO's share
-- in HMO: only the share is the HMO's; a line without a share column is the account's share.
--   Balance is what is left to pay. On a bill the partition divides among its paying accounts
-- (with the HMO's share taken off), it is what the accounts other than the primary still owe,
-- by the share rule the paying-accounts list follows (sp_VELK_FillAccountShares): the charges
-- less the primary's share, less only their own money on the bill (the credits naming one of
-- the further accounts; a refund to one counts back). The primary's own payments and every
-- credit naming no further account are the primary's money and lessen only its share, so the
-- Balance column adds up to the further accounts' lines of that list.
CREATE PROCEDURE sp_VELK_FillSOASummary
    @IDNum varchar(10),
    @Complete varchar(1),
    @UserID varchar(20),
    @WithHMO int,
    @WithPHIC int,
    @ExecutivePlan varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SET XACT_ABORT ON  -- a failure inside the transaction rolls all of it back
    DECLARE @Until datetime
    SELECT @Until = DcrDate FROM Patient_Data..tbPatient WHERE IDNum = @IDNum
    IF @Until IS NULL
        SELECT @Until = DcrDate FROM Patient_Data..tbOutPatient WHERE IDNum = @IDNum
    IF @Complete = 'Y' OR @Until IS NULL
        SET @Until = '12/31/9999'
    ELSE
        SET @Until = DateAdd(day, 1, Convert(datetime, Convert(varchar(10), @Until, 101)))

    -- The further accounts of the bill's partition, each once and never the primary's: their
    -- money is theirs, every other credit the primary's. No partition row: none.
    DECLARE @Partitioned int, @Primary varchar(20), @A1 varchar(20), @A2 varchar(20), @A3 varchar(20), @A4 varchar(20),
        @A5 varchar(20)
    SET @Partitioned = 0
    SELECT @Partitioned = @WithHMO,
           @Primary = IsNull(NullIf(LTrim(RTrim(m.PrimaryAccount)), ''), (SELECT v.PayingAccount FROM tbVelkMaster v WHERE v.IDNum = @IDNum)),
           @A1 = NullIf(LTrim(RTrim(m.Account1)), ''), @A2 = NullIf(LTrim(RTrim(m.Account2)), ''),
           @A3 = NullIf(LTrim(RTrim(m.Account3)), ''), @A4 = NullIf(LTrim(RTrim(m.Account4)), ''),
           @A5 = NullIf(LTrim(RTrim(m.Account5)), '')
    FROM tbVelkMultipleCompanyMaster m WHERE m.IDNum = @IDNum
    IF @A1 = @Primary SET @A1 = NULL
    IF @A2 = @Primary SET @A2 = NULL
    IF @A3 = @Primary SET @A3 = NULL
    IF @A4 = @Primary SET @A4 = NULL
    IF @A5 = @Primary SET @A5 = NULL

    BEGIN TRAN
    DELETE FROM tbBillSOASummary WHERE IDNum = @IDNum AND UserID = @UserID
    INSERT INTO tbBillSOASummary (IDNum, UserID, Section, RevenueID, Particulars, Charges, Credits, PHIC, HMO, Balance,
                                  Complete, ExecutivePlan, LoadDate)
    SELECT @IDNum, @UserID, g.Section, g.RevenueID, g.Particulars, g.Charges, g.Credits,
           IsNull(p.PHIC, 0) * @WithPHIC, IsNull(h.HMO, 0) * @WithHMO,
           CASE WHEN @Partitioned = 1 THEN g.Charged + g.FurtherMoney ELSE g.Charges - g.Credits END
               - IsNull(p.PHIC, 0) * @WithPHIC - IsNull(h.HMO, 0) * @WithHMO,
           @Complete, @ExecutivePlan, GetDate()
    -- The admission's lines grouped by revenue code and side, each line table's own view
    -- grouped on its own and the two put together: grouped over the union of the two, SQLite
    -- would work out every figure and heading of every line first. (No work table: one made
    -- and dropped at each call would have this statement prepared anew each time.) A code
    -- with lines on both sides (a discount of the bill and of the fees) gives a row under
    -- each section.
    FROM (SELECT l.RevenueID, l.Heading AS Particulars,
                 CASE WHEN l.Side = 'F' THEN 'PF' ELSE 'HB' END AS Section,
                 Sum(l.Charges) AS Charges,
                 Sum(l.Credits) AS Credits,
                 Sum(l.Charged) AS Charged,
                 Sum(l.FurtherMoney) AS FurtherMoney
          -- Charged: the bill's charges (a line that is no account's money); FurtherMoney: the
          -- signed effect of the further accounts' own lines (a credit lessens, a refund adds).
          FROM (SELECT i.RevenueID, i.Side, i.Heading, Sum(i.Debit) AS Charges, Sum(i.Credit) AS Credits,
                       Sum(CASE WHEN i.IsCredit = 1 OR i.LineKind IN ('REFUND', 'TRANSFER') THEN 0 ELSE i.Balance END) AS Charged,
                       Sum(CASE WHEN (i.IsCredit = 1 OR i.LineKind IN ('REFUND', 'TRANSFER'))
                                 AND LTrim(RTrim(i.AccountNum)) IN (@A1, @A2, @A3, @A4, @A5) THEN i.Balance ELSE 0 END) AS FurtherMoney
                FROM vwVelkHeadedInPatientLines i
                WHERE i.IDNum = @IDNum AND i.Side <> '' AND (i.TransDate < @Until OR i.TransDate IS NULL)
                GROUP BY i.RevenueID, i.Side, i.Heading
                UNION ALL
                SELECT o.RevenueID, o.Side, o.Heading, Sum(o.Debit), Sum(o.Credit),
                       Sum(CASE WHEN o.IsCredit = 1 OR o.LineKind IN ('REFUND', 'TRANSFER') THEN 0 ELSE o.Balance END),
                       Sum(CASE WHEN (o.IsCredit = 1 OR o.LineKind IN ('REFUND', 'TRANSFER'))
                                 AND LTrim(RTrim(o.AccountNum)) IN (@A1, @A2, @A3, @A4, @A5) THEN o.Balance ELSE 0 END)
                FROM vwVelkHeadedOutPatientLines o
                WHERE o.IDNum = @IDNum AND o.Side <> '' AND (o.TransDate < @Until OR o.TransDate IS NULL)
                GROUP BY o.RevenueID, o.Side, o.Heading) l
          GROUP BY l.RevenueID, l.Side, l.Heading) g
    LEFT OUTER JOIN (SELECT RevenueID, Sum(IsNull(IsNull(HMO, Amount), 0)) AS HMO FROM tbBillHMOCharges WHERE IDNum = @IDNum
                     GROUP BY RevenueID) h ON h.RevenueID = g.RevenueID AND g.Section = CASE WHEN g.RevenueID = 'MD' THEN 'PF' ELSE 'HB' END
    LEFT OUTER JOIN (SELECT RevenueID, Sum(IsNull(PHIC, 0)) AS PHIC FROM tbBillDiscountDetails WHERE IDNum = @IDNum
                     GROUP BY RevenueID) p ON p.RevenueID = g.RevenueID AND g.Section = CASE WHEN g.RevenueID = 'MD' THEN 'PF' ELSE 'HB' END
    COMMIT TRAN
END
