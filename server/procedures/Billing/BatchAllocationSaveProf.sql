-- Allocates the doctors' part of the user's lump-sum batch to the official receipt: for
-- every doctor of a batch patient of the type ("I", "O", or "A" for all) the fee payment
-- ("FP"), withholding tax ("66") and discount ("FD") the batch set, each where not zero,
-- as allocation lines of the receipt and lines of the admission's ledger, then the mirror
-- "AI" of each fee payment. The doctors' balances then carry what is left and nothing is
-- set to pay, so a second save writes nothing twice.
-- Each line carries the running balance of the batch's account on the admission: its open
-- share once the hospital-bill lines of the batch are in, less the doctors before it; a
-- fee payment and its mirror the balance before the doctor's part, the doctor's tax and
-- discount the balance after it.
--   The receipt's account pays the doctors in its own name: a batch with a patient whose bill
-- the account is not an account of is refused as a whole, naming the first such account and
-- bill (sp_VELK_CheckLinesAccounts), and nothing of it is written. The return value is then 1.
CREATE PROCEDURE BatchAllocationSaveProf
    @UserID varchar(20),
    @ORNum varchar(20),
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @AccountNum varchar(20)
    DECLARE @Refused int
    SELECT @AccountNum = AccountNum FROM tbCashORMaster WHERE RefNum = @ORNum
    -- The ledger lines the batch is about to write, held to their bills' accounts all at once.
    CREATE TABLE #LineAccounts (Seq int IDENTITY(1, 1), IDNum varchar(10), AccountNum varchar(20), RevenueID varchar(5),
        DrCr varchar(1), ItemID varchar(20), Lgrp varchar(1))
    INSERT INTO #LineAccounts (IDNum, AccountNum, RevenueID, DrCr, ItemID, Lgrp)
    SELECT AdmissionNum, @AccountNum, Code, 'P', ItemID, NULL
    FROM vwVelkBatchDoctorLines
    WHERE UserID = @UserID AND PatientType IN ('I', 'O') AND (@PatientType NOT IN ('I', 'O') OR PatientType = @PatientType)
      AND Code <> 'AI'
    ORDER BY AdmissionNum, ItemID, Seq
    EXEC @Refused = sp_VELK_CheckLinesAccounts
    DROP TABLE #LineAccounts
    IF @Refused <> 0 RETURN 1
    -- The account's open share of each admission of the batch's doctors, all of them at once.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT DISTINCT AdmissionNum FROM vwVelkBatchDoctorLines
    WHERE UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR PatientType = @PatientType)
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
        ProfFee money)
    EXEC sp_VELK_FillAdmissionShares
    CREATE TABLE #Start (IDNum varchar(10), Balance money)
    INSERT INTO #Start (IDNum, Balance)
    SELECT p.IDNum, IsNull(s.Balance, 0)
    FROM #ShareAdmissions a
    JOIN tbVelkBatchPatientWork p ON p.UserID = @UserID AND p.IDNum = a.IDNum
    LEFT JOIN (SELECT IDNum, AccountNum, Sum(IsNull(HospBill, 0) + IsNull(ProfFee, 0)) AS Balance
               FROM #AdmissionShares GROUP BY IDNum, AccountNum) s ON s.IDNum = p.IDNum AND s.AccountNum = p.AccountNum
    -- Each line's running balance, worked out once for the line and its mirror.
    SELECT l.AdmissionNum, l.ItemID, l.Seq,
        IsNull((SELECT b.Balance FROM #Start b WHERE b.IDNum = l.AdmissionNum), 0)
        - IsNull((SELECT Sum(x.Amount) FROM vwVelkBatchDoctorLines x
                  WHERE x.UserID = @UserID AND x.AdmissionNum = l.AdmissionNum
                    AND (x.ItemID < l.ItemID OR (x.ItemID = l.ItemID AND l.Seq > 1))), 0) AS Balance
    INTO #LineBalance
    FROM vwVelkBatchDoctorLines l
    WHERE l.UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR l.PatientType = @PatientType)
    INSERT INTO tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, RevenueCode, BillType,
        SecondCode, PayeeCode, RefNum, Balance, AccountNum, WithholdingTax, TaxPercent, VatDivisor, TransDate)
    SELECT l.PatientType, l.LineIDNum, l.HospNum, l.Code, l.Amount, @UserID, 'P', l.Revenue, 'P', l.SecondCode, l.ItemID, @ORNum,
        (SELECT b.Balance FROM #LineBalance b WHERE b.AdmissionNum = l.AdmissionNum AND b.ItemID = l.ItemID AND b.Seq = l.Seq),
        @AccountNum, 0, 0, 0, GetDate()
    FROM vwVelkBatchDoctorLines l
    WHERE l.UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR l.PatientType = @PatientType) AND l.Code <> 'AI'
    ORDER BY l.AdmissionNum, l.ItemID, l.Seq
    -- The mirror of each fee payment, without the admission.
    INSERT INTO tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, RevenueCode, BillType,
        SecondCode, PayeeCode, RefNum, Balance, AccountNum, WithholdingTax, TaxPercent, VatDivisor, TransDate)
    SELECT l.PatientType, NULL, l.HospNum, 'AI', l.Amount, @UserID, 'P', 'HA801', 'P', 'AR', l.ItemID, @ORNum,
        (SELECT b.Balance FROM #LineBalance b WHERE b.AdmissionNum = l.AdmissionNum AND b.ItemID = l.ItemID AND b.Seq = l.Seq),
        @AccountNum, 0, 0, 0, GetDate()
    FROM vwVelkBatchDoctorLines l
    WHERE l.UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR l.PatientType = @PatientType) AND l.Code = 'FP'
    ORDER BY l.AdmissionNum, l.ItemID
    INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr,
        PostingCode, AccountNum)
    SELECT AdmissionNum, HospNum, @ORNum, Code, ItemID, 1, Amount, @UserID, GetDate(), 'P', Revenue, @AccountNum
    FROM vwVelkBatchDoctorLines
    WHERE UserID = @UserID AND PatientType = 'I' AND @PatientType <> 'O' AND Code <> 'AI'
    ORDER BY AdmissionNum, ItemID, Seq
    INSERT INTO tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr,
        PostingCode, AccountNum)
    SELECT AdmissionNum, HospNum, @ORNum, Code, ItemID, 1, Amount, @UserID, GetDate(), 'P', Revenue, @AccountNum
    FROM vwVelkBatchDoctorLines
    WHERE UserID = @UserID AND PatientType = 'O' AND @PatientType <> 'I' AND Code <> 'AI'
    ORDER BY AdmissionNum, ItemID, Seq
    UPDATE tbVelkBatchDoctorWork
    SET MedFee = IsNull(MedFee, 0) - IsNull(FP, 0) - IsNull(FD, 0) - IsNull(ProfTax, 0), FP = 0, FD = 0, ProfTax = 0
    WHERE UserID = @UserID
      AND EXISTS (SELECT 1 FROM tbVelkBatchPatientWork p WHERE p.UserID = @UserID AND p.IDNum = tbVelkBatchDoctorWork.IDNum
                  AND (@PatientType NOT IN ('I', 'O') OR p.PatientType = @PatientType))
    UPDATE tbVelkBatchPatientWork
    SET MedFee = IsNull((SELECT Sum(w.MedFee) FROM tbVelkBatchDoctorWork w
                         WHERE w.UserID = @UserID AND w.IDNum = tbVelkBatchPatientWork.IDNum), 0), FP = 0
    WHERE UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR PatientType = @PatientType)
    DROP TABLE #LineBalance
    DROP TABLE #Start
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
END
