-- Adds one admission to the user's lump-sum batch, when it is a receivable of the account
-- (its paying account or one of its partition's; an empty account takes the admission's
-- own) and not yet in the batch: the account's open share of its hospital bill (never below
-- zero), the invoice it was billed under to the account (none when not invoiced) and its
-- doctors' fee balances.
CREATE PROCEDURE VELK_DumpBatchInvoicePayment_ByAccountNum
    @AccountNum varchar(20),
    @UserID varchar(20),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
    SELECT @UserID, v.IDNum, CASE WHEN IsNumeric(v.IDNum) = 1 THEN 'I' ELSE 'O' END,
        IsNull(NullIf(@AccountNum, ''), v.PayingAccount),
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' +
            LTrim(RTrim(IsNull(m.MiddleName, ''))),
        0, 0,
        NullIf(dbo.fnGetInvoiceNum(v.IDNum, IsNull(NullIf(@AccountNum, ''), v.PayingAccount)), ''), 0
    FROM tbVelkMaster v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN tbVelkMultipleCompanyMaster p ON p.IDNum = v.IDNum
    WHERE v.IDNum = @IDNum
      AND (IsNull(@AccountNum, '') = '' OR v.PayingAccount = @AccountNum OR p.PrimaryAccount = @AccountNum
           OR p.Account1 = @AccountNum OR p.Account2 = @AccountNum OR p.Account3 = @AccountNum
           OR p.Account4 = @AccountNum OR p.Account5 = @AccountNum)
      AND NOT EXISTS (SELECT 1 FROM tbVelkBatchPatientWork w WHERE w.UserID = @UserID AND w.IDNum = v.IDNum)
    -- Its bill and doctors (and the batch's other patients' bills), from one read of the
    -- batch's lines.
    EXEC VELK_BatchAccountParts @UserID
END
