-- Fills the caller's #AdmissionShares (IDNum, Slot, IsPrimary, AccountNum, HospBill, ProfFee,
-- Whole) as sp_VELK_FillAdmissionShares does, and the caller's #AdmissionShareDoctors (IDNum,
-- AccountNum, DoctorID, ProfFee, Payable) with each account's part of each doctor's fee
-- (sp_VELK_FillAdmissionShareDoctorsOfLines; DoctorID "" the fee charged without a doctor),
-- for every admission or visit of the caller's #ShareAdmissions (IDNum) at once. Over the
-- doctors, an account's ProfFee is its ProfFee in #AdmissionShares. With @AsOf, only the
-- lines dated before it count. The caller must not hold a #ShareLines of its own.
CREATE PROCEDURE sp_VELK_FillAdmissionShareDoctors
    @AsOf datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.IDNum, l.AccountNum, l.OfAccount, l.Paid AS IsPaid, l.HospitalAmount, l.FeeAmount, l.Side, l.DoctorID, CAST(NULL AS int) AS OwnerSlot
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions) AND (@AsOf IS NULL OR l.TransDate < @AsOf)
    EXEC sp_VELK_FillAdmissionSharesOfLines
    EXEC sp_VELK_FillAdmissionShareDoctorsOfLines
    DROP TABLE #ShareLines
END
