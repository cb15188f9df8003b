-- Starts the user's lump-sum batch over the patients of one invoice of the account: the
-- user's work rows (patients and doctors) are replaced by the invoice's admissions, each
-- with the account's open share of its hospital bill (never below zero) and its doctors'
-- fee balances, nothing yet paid.
CREATE PROCEDURE VELK_DumpBatchInvoicePayment
    @InvoiceNum varchar(20),
    @AccountNum varchar(20),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM tbVelkBatchDoctorWork WHERE UserID = @UserID
    DELETE FROM tbVelkBatchPatientWork WHERE UserID = @UserID
    INSERT INTO tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
    SELECT @UserID, d.IDNum, CASE WHEN IsNumeric(d.IDNum) = 1 THEN 'I' ELSE 'O' END, d.AccountNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' +
            LTrim(RTrim(IsNull(m.MiddleName, ''))),
        0, 0, d.InvoiceNumber, 0
    FROM tbVelkInvoiceDetail d
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE d.InvoiceNumber = @InvoiceNum AND d.AccountNum = @AccountNum
    -- Each patient's bill and doctors, from one read of the admissions' lines.
    EXEC VELK_BatchAccountParts @UserID
END
