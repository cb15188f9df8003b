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
-- (with the HMO's share taken off), it is what the paying accounts together still owe, the
-- primary among them: each row's charges less its credits (a refund counts back). The HMO
-- column shows the primary's share of the row beside it, a part of what the accounts owe and
-- not a payment, so it is not taken off again: the Balance column adds up to the paying
-- accounts' list (sp_VELK_LoadMultipleCompanies_Ver2, whose shares together are the open
-- balance) and to the ledger's balance.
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

    -- Whether a partition divides the bill among its paying accounts: a stored row that names
    -- no further account leaves the primary the whole bill, as if there were none.
    DECLARE @Partitioned int
    SET @Partitioned = 0
    SELECT @Partitioned = @WithHMO FROM tbVelkMultipleCompanyMaster m
    WHERE m.IDNum = @IDNum
      AND (LTrim(RTrim(IsNull(m.Account1, ''))) <> '' OR LTrim(RTrim(IsNull(m.Account2, ''))) <> ''
           OR LTrim(RTrim(IsNull(m.Account3, ''))) <> '' OR LTrim(RTrim(IsNull(m.Account4, ''))) <> ''
           OR LTrim(RTrim(IsNull(m.Account5, ''))) <> '')

    BEGIN TRAN
    DELETE FROM tbBillSOASummary WHERE IDNum = @IDNum AND UserID = @UserID
    INSERT INTO tbBillSOASummary (IDNum, UserID, Section, RevenueID, Particulars, Charges, Credits, PHIC, HMO, Balance,
                                  Complete, ExecutivePlan, LoadDate)
    SELECT @IDNum, @UserID, g.Section, g.RevenueID, g.Particulars, g.Charges, g.Credits,
           IsNull(p.PHIC, 0) * @WithPHIC, IsNull(h.HMO, 0) * @WithHMO,
           CASE WHEN @Partitioned = 1 THEN g.Charges - g.Credits - IsNull(p.PHIC, 0) * @WithPHIC
                ELSE g.Charges - g.Credits - IsNull(p.PHIC, 0) * @WithPHIC - IsNull(h.HMO, 0) * @WithHMO END,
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
                 Sum(l.Credits) AS Credits
          FROM (SELECT i.RevenueID, i.Side, i.Heading, Sum(i.Debit) AS Charges, Sum(i.Credit) AS Credits
                FROM vwVelkHeadedInPatientLines i
                WHERE i.IDNum = @IDNum AND i.Side <> '' AND (i.TransDate < @Until OR i.TransDate IS NULL)
                GROUP BY i.RevenueID, i.Side, i.Heading
                UNION ALL
                SELECT o.RevenueID, o.Side, o.Heading, Sum(o.Debit), Sum(o.Credit)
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
