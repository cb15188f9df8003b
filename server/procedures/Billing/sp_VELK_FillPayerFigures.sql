-- Fills the caller's #PayerFigures (IDNum, Slot, IsPrimary, AccountNum, HospitalBill, ProfFee,
-- Payments, Adjustments, HospOwed, FeeOwed, Balance) with every paying account of each
-- admission or visit of the caller's #ShareAdmissions (IDNum) and that account's own figures,
-- for the reports that list receivables by account:
--   HospOwed, FeeOwed, Balance: what the account still owes of the hospital bill, of the
--     doctors' fees and in all, by the share rule (sp_VELK_FillAdmissionSharesOfLines), the
--     patient's own part being an account like the others;
--   Payments, Adjustments: what was paid, and credited otherwise (discounts, taxes withheld,
--     corrections), by the account on the admission's ledger lines: whose each credit is,
--     the rule says (a credit that names no paying account of the bill is the primary
--     account's);
--   HospitalBill, ProfFee: the account's part of the charges, what it owes and what it
--     settled on each side, so that charges less credits is its balance and the accounts'
--     parts add up to the admission's.
-- With @AsOf only the lines dated before it count. The rule and the credits read the
-- admissions' lines once, through each line table's index of admissions; nothing is worked
-- out per row. The caller must not hold a #AdmissionShares or #ShareLines of its own.
CREATE PROCEDURE sp_VELK_FillPayerFigures
    @AsOf datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
        ProfFee money)
    -- The admissions' lines, read once for the rule and for the credits (gathered first and
    -- grouped after: grouped in one statement over the lines' view, the whole ledger would
    -- be read).
    SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, l.HospitalPayment, l.FeePayment,
        l.HospitalCredit, l.FeeCredit, CAST(NULL AS int) AS OwnerSlot
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions) AND (@AsOf IS NULL OR l.TransDate < @AsOf)
    EXEC sp_VELK_FillAdmissionSharesOfLines

    INSERT INTO #PayerFigures (IDNum, Slot, IsPrimary, AccountNum, HospitalBill, ProfFee, Payments, Adjustments,
        HospOwed, FeeOwed, Balance)
    SELECT s.IDNum, s.Slot, s.IsPrimary, s.AccountNum,
        IsNull(s.HospBill, 0) + IsNull(k.HospPaid, 0) + IsNull(k.HospCredited, 0),
        IsNull(s.ProfFee, 0) + IsNull(k.FeePaid, 0) + IsNull(k.FeeCredited, 0),
        IsNull(k.HospPaid, 0) + IsNull(k.FeePaid, 0),
        IsNull(k.HospCredited, 0) + IsNull(k.FeeCredited, 0),
        IsNull(s.HospBill, 0), IsNull(s.ProfFee, 0), IsNull(s.HospBill, 0) + IsNull(s.ProfFee, 0)
    FROM #AdmissionShares s
    LEFT JOIN (
        -- Each account's credits, by the place whose money the rule found them.
        SELECT IDNum, IsNull(OwnerSlot, 0) AS Slot, Sum(HospitalPayment) AS HospPaid, Sum(FeePayment) AS FeePaid,
            Sum(HospitalCredit) AS HospCredited, Sum(FeeCredit) AS FeeCredited
        FROM #ShareLines
        WHERE OfAccount = 1
        GROUP BY IDNum, IsNull(OwnerSlot, 0)
    ) k ON k.IDNum = s.IDNum AND k.Slot = s.Slot

    DROP TABLE #ShareLines
    DROP TABLE #AdmissionShares
END
