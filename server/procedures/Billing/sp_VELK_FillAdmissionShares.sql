-- Fills the caller's #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee) with the paying accounts of the bill of each admission or visit of the caller's
-- #ShareAdmissions (IDNum) and the open share of each, by the rule of
-- sp_VELK_FillAdmissionSharesOfLines: the shares the ledger window shows.
-- With @AsOf, only the lines dated before it count: the shares as they stood then.
-- The admissions' lines are read once, through each line table's index of admissions, then
-- summed by the rule. The caller must not hold a #ShareLines of its own.
-- Each account's part of each doctor's fee: sp_VELK_FillAdmissionShareDoctors.
CREATE PROCEDURE sp_VELK_FillAdmissionShares
    @AsOf datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    -- The admissions' lines (grouped in the same statement, the whole ledger would be read).
    SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, CAST(NULL AS int) AS OwnerSlot
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions) AND (@AsOf IS NULL OR l.TransDate < @AsOf)
    EXEC sp_VELK_FillAdmissionSharesOfLines
    DROP TABLE #ShareLines
END
