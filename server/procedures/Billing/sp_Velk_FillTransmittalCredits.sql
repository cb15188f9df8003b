-- Fills the caller's #TransmittalCredits (InvoiceNumber, IDNum, Paid, Credited) with what the
-- account of each line of the caller's #TransmittedLines (InvoiceNumber, InvoiceDate, IDNum,
-- AccountNum; one row per transmittal and admission) paid and was otherwise credited on it
-- since the transmittal, for the readers of transmittals (aging, outstanding balances). A
-- transmittal bills the hospital bill as it stood when it was made: only the admission's
-- hospital-bill ledger lines in the account's name dated from the transmittal on count (what
-- was credited before is already off its amount; the doctors' fees were never on it). Paid
-- is the account's payments, the taxes withheld from them and the medicare share it paid;
-- Credited the discounts and other credits given in its name, which the account will not pay
-- but are no payment either. @Before: only the lines dated before it (NULL: every line).
CREATE PROCEDURE sp_Velk_FillTransmittalCredits
    @Before datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    -- The admissions' credit lines gathered first, then matched to the transmittals (grouped
    -- in one statement over the lines' view, the whole ledger would be read).
    SELECT l.IDNum, l.AccountNum, l.TransDate,
           CASE k.CountsAsPaid WHEN 1 THEN l.Credit ELSE 0 END AS Paid,
           CASE k.CountsAsPaid WHEN 1 THEN 0 ELSE l.Credit END AS Credited
    INTO #TransmittalPaidLines
    FROM vwVelkLedgerLines l
    JOIN tbVelkLineKind k ON k.LineKind = l.LineKind
    WHERE l.IDNum IN (SELECT IDNum FROM #TransmittedLines) AND l.IsCredit = 1 AND l.Side = 'H'
      AND (@Before IS NULL OR l.TransDate < @Before)
    INSERT INTO #TransmittalCredits (InvoiceNumber, IDNum, Paid, Credited)
    SELECT t.InvoiceNumber, t.IDNum, Sum(p.Paid), Sum(p.Credited)
    FROM #TransmittedLines t
    JOIN #TransmittalPaidLines p ON p.IDNum = t.IDNum AND p.AccountNum = t.AccountNum AND p.TransDate >= t.InvoiceDate
    GROUP BY t.InvoiceNumber, t.IDNum
    DROP TABLE #TransmittalPaidLines
END
