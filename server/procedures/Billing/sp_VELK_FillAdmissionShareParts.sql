-- Fills the caller's #AdmissionShareParts (IDNum, AccountNum, Part, DoctorID, Owed, Paid, Share), for
-- each admission or visit and paying account of the caller's #PartAdmissions (IDNum,
-- AccountNum), with what the account may still be paid on the bill, part by part, and what
-- the official receipt @RefNum has paid on each part. Every payment, batch line and
-- adjustment of a paying account is checked by this one rule:
--   "H" the hospital bill: the account's open share of it (sp_VELK_FillAdmissionSharesOfLines, the
--       shares the ledger window shows);
--   "F" the doctors' fees: the account's open share of them;
--   "D" one doctor's fee (DoctorID): what the account may be paid of it
--       (sp_VELK_FillAdmissionShareDoctorsOfLines): its part of the fee, less its own money
--       on it. Every doctor of the bill has a row, 0 for one it does not carry; the fees
--       charged without a doctor are one fee of their own, DoctorID "", paid by the fee
--       lines that name no doctor.
-- An account with no share of the bill owes nothing of it; no part is below zero. An account
-- in credit on one side of the bill may be paid on the other only what it owes in all: its
-- credit settles that side first, so nothing it pays goes beyond what it owes. Paid is
-- what the receipt's ledger lines on the admission paid on the part (payments only, not
-- the discounts or taxes beside them), 0 without a receipt. A doctor the receipt paid who
-- has no fee left has a "D" row too. Share, on the "H" and "F" rows, is the account's side as
-- it stands before the other side's credit is taken off (below zero where it is in credit),
-- so that a refusal can say why a side owes less than it shows; 0 on the "D" rows.
-- All the admissions are worked out together, their lines read once, through each line
-- table's index of admissions, for the shares and the parts alike, so that a batch of them
-- costs what their lines cost. The caller must not hold a #ShareAdmissions, #ShareLines,
-- #AdmissionShares or #AdmissionShareDoctors of its own.
CREATE PROCEDURE sp_VELK_FillAdmissionShareParts
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) SELECT DISTINCT IDNum FROM #PartAdmissions
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
        ProfFee money)
    CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money,
        Payable money)
    -- The admissions' lines, once, for the shares and the parts (grouped in the same
    -- statement, the whole ledger would be read).
    SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, l.Side, l.DoctorID, l.HospitalPayment,
        l.FeePayment, CASE WHEN l.RefNum = @RefNum AND IsNull(@RefNum, '') <> '' THEN 1 ELSE 0 END AS OfReceipt,
        CAST(NULL AS int) AS OwnerSlot
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions)
    EXEC sp_VELK_FillAdmissionSharesOfLines
    EXEC sp_VELK_FillAdmissionShareDoctorsOfLines

    -- What each account may be paid of each bill, hospital bill and fees apart: what it owes
    -- of each side, within what it owes in all.
    CREATE TABLE #PartOwing (IDNum varchar(10), AccountNum varchar(20), Bill money, Fees money, BillShare money, FeeShare money)
    INSERT INTO #PartOwing (IDNum, AccountNum, Bill, Fees, BillShare, FeeShare)
    SELECT a.IDNum, a.AccountNum, Sum(s.HospBill), Sum(s.ProfFee), IsNull(Sum(s.HospBill), 0), IsNull(Sum(s.ProfFee), 0)
    FROM (SELECT DISTINCT IDNum, AccountNum FROM #PartAdmissions) a
    LEFT JOIN #AdmissionShares s ON s.IDNum = a.IDNum AND s.AccountNum = a.AccountNum
    GROUP BY a.IDNum, a.AccountNum
    UPDATE #PartOwing SET
        Bill = CASE WHEN IsNull(Bill, 0) <= 0 OR IsNull(Bill, 0) + IsNull(Fees, 0) <= 0 THEN 0
                    WHEN IsNull(Fees, 0) < 0 THEN Bill + Fees ELSE Bill END,
        Fees = CASE WHEN IsNull(Fees, 0) <= 0 OR IsNull(Bill, 0) + IsNull(Fees, 0) <= 0 THEN 0
                    WHEN IsNull(Bill, 0) < 0 THEN Fees + Bill ELSE Fees END

    INSERT INTO #AdmissionShareParts (IDNum, AccountNum, Part, DoctorID, Owed, Paid, Share)
    SELECT o.IDNum, o.AccountNum, k.Part, '', CASE k.Part WHEN 'H' THEN o.Bill ELSE o.Fees END,
        IsNull(CASE k.Part WHEN 'H' THEN p.BillPaid ELSE p.FeePaid END, 0), CASE k.Part WHEN 'H' THEN o.BillShare ELSE o.FeeShare END
    FROM #PartOwing o
    CROSS JOIN (SELECT 'H' AS Part UNION ALL SELECT 'F') k
    LEFT JOIN (SELECT IDNum, Sum(HospitalPayment) AS BillPaid, Sum(FeePayment) AS FeePaid
               FROM #ShareLines WHERE OfReceipt = 1 GROUP BY IDNum) p ON p.IDNum = o.IDNum
    -- Each doctor of the bill (the fees without a doctor under ""): what the account may be
    -- paid of his fee, and what the receipt's lines on the admission paid him (only the
    -- receipt's few lines are summed).
    INSERT INTO #AdmissionShareParts (IDNum, AccountNum, Part, DoctorID, Owed, Paid, Share)
    SELECT o.IDNum, o.AccountNum, 'D', d.DoctorID, CASE WHEN IsNull(a.Payable, 0) > o.Fees THEN o.Fees ELSE IsNull(a.Payable, 0) END,
        IsNull(r.Paid, 0), 0
    FROM #PartOwing o
    JOIN (SELECT DISTINCT l.IDNum, IsNull(l.DoctorID, '') AS DoctorID FROM #ShareLines l WHERE l.Side = 'F') d ON d.IDNum = o.IDNum
    LEFT JOIN #AdmissionShareDoctors a ON a.IDNum = o.IDNum AND a.AccountNum = o.AccountNum AND a.DoctorID = d.DoctorID
    LEFT JOIN (SELECT l.IDNum, IsNull(l.DoctorID, '') AS DoctorID, Sum(l.FeePayment) AS Paid
               FROM #ShareLines l
               WHERE l.Side = 'F' AND l.OfReceipt = 1
               GROUP BY l.IDNum, IsNull(l.DoctorID, '')) r ON r.IDNum = d.IDNum AND r.DoctorID = d.DoctorID

    DROP TABLE #PartOwing
    DROP TABLE #AdmissionShareDoctors
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareLines
    DROP TABLE #ShareAdmissions
END
