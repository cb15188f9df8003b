-- Fills the caller's #TransmittalCredits (InvoiceNumber, IDNum, Paid, Credited) with what the
-- account of each line of the caller's #TransmittedLines (InvoiceNumber, InvoiceDate, IDNum,
-- AccountNum; one row per transmittal and admission) paid and was otherwise credited on it
-- since the transmittal, for the readers of transmittals (aging, outstanding balances). A
-- transmittal bills the hospital bill as it stood when it was made: only the admission's
-- hospital-bill credits that are the account's own money (whose each is, the share rule says:
-- of a partitioned bill, the credits in its name, and the primary account every credit in no
-- other account's name; of a bill never partitioned, every credit) dated from the
-- transmittal on count (what was credited before is already off its amount; the doctors'
-- fees were never on it). Paid
-- is the account's payments, the taxes withheld from them and the medicare share it paid;
-- Credited the discounts and other credits given in its name, which the account will not pay
-- but are no payment either. @Before: only the lines dated before it (NULL: every line).
CREATE PROCEDURE sp_Velk_FillTransmittalCredits
    @Before datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    -- The admissions' hospital-bill credits gathered first, then matched to the transmittals
    -- (grouped in one statement over the lines' view, the whole ledger would be read). The
    -- rule is given only these lines: what it is asked is whose each is, not the shares.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) SELECT DISTINCT IDNum FROM #TransmittedLines
    SELECT l.IDNum, l.AccountNum, l.TransDate, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount,
           CASE k.CountsAsPaid WHEN 1 THEN l.Credit ELSE 0 END AS Paid,
           CASE k.CountsAsPaid WHEN 1 THEN 0 ELSE l.Credit END AS Credited,
           CAST(NULL AS int) AS OwnerSlot
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    JOIN tbVelkLineKind k ON k.LineKind = l.LineKind
    WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions) AND l.IsCredit = 1 AND l.Side = 'H'
      AND (@Before IS NULL OR l.TransDate < @Before)
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
        ProfFee money)
    EXEC sp_VELK_FillAdmissionSharesOfLines
    INSERT INTO #TransmittalCredits (InvoiceNumber, IDNum, Paid, Credited)
    SELECT t.InvoiceNumber, t.IDNum, Sum(p.Paid), Sum(p.Credited)
    FROM #TransmittedLines t
    JOIN #AdmissionShares s ON s.IDNum = t.IDNum AND s.AccountNum = t.AccountNum
    JOIN #ShareLines p ON p.IDNum = t.IDNum AND IsNull(p.OwnerSlot, 0) = s.Slot AND p.TransDate >= t.InvoiceDate
    GROUP BY t.InvoiceNumber, t.IDNum
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareLines
    DROP TABLE #ShareAdmissions
END
