-- Allocates the doctors' part of the user's lump-sum batch to the official receipt: for
-- every doctor of a batch patient of the type ("I", "O", or "A" for all) the fee payment
-- ("FP"), withholding tax ("66") and discount ("FD") the batch set, each where not zero,
-- as allocation lines of the receipt and lines of the admission's ledger, then the mirror
-- "AI" of each fee payment. The doctors' balances then carry what is left and nothing is
-- set to pay, so a second save writes nothing twice.
CREATE PROCEDURE BatchAllocationSaveProf
    @UserID varchar(20),
    @ORNum varchar(20),
    @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @AccountNum varchar(20)
    SELECT @AccountNum = AccountNum FROM tbCashORMaster WHERE RefNum = @ORNum
    INSERT INTO tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, RevenueCode, BillType,
        SecondCode, PayeeCode, RefNum, Balance, AccountNum, WithholdingTax, TaxPercent, VatDivisor, TransDate)
    SELECT PatientType, LineIDNum, HospNum, Code, Amount, @UserID, 'P', Revenue, 'P', SecondCode, ItemID, @ORNum, 0,
        @AccountNum, 0, 0, 0, GetDate()
    FROM vwVelkBatchDoctorLines
    WHERE UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR PatientType = @PatientType) AND Code <> 'AI'
    ORDER BY AdmissionNum, ItemID, Seq
    -- The mirror of each fee payment, without the admission.
    INSERT INTO tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, RevenueCode, BillType,
        SecondCode, PayeeCode, RefNum, Balance, AccountNum, WithholdingTax, TaxPercent, VatDivisor, TransDate)
    SELECT PatientType, NULL, HospNum, 'AI', Amount, @UserID, 'P', 'HA801', 'P', 'AR', ItemID, @ORNum, 0,
        @AccountNum, 0, 0, 0, GetDate()
    FROM vwVelkBatchDoctorLines
    WHERE UserID = @UserID AND (@PatientType NOT IN ('I', 'O') OR PatientType = @PatientType) AND Code = 'FP'
    ORDER BY AdmissionNum, ItemID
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
END
