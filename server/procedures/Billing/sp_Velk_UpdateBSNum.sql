-- Puts an admission's bill on a transmittal for its paying account: one line with the
-- hospital bill as it stands, and the series where the site numbers in-patient and
-- out-patient transmittals apart. Of a bill partitioned among several accounts, the line
-- holds what this account owes of the hospital bill (the share rule, as the list of patients
-- to bill shows it), not the whole bill. An admission already on another transmittal of the
-- account that is not cancelled is refused.
CREATE PROCEDURE sp_Velk_UpdateBSNum
    @IDNum varchar(10),
    @BSNum varchar(20),
    @AccountNum varchar(20),
    @Series varchar(3) = NULL
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbVelkInvoiceDetail D LEFT JOIN tbVelkInvoiceMaster I ON I.InvoiceNumber = D.InvoiceNumber
               WHERE D.IDNum = @IDNum AND D.AccountNum = @AccountNum AND D.InvoiceNumber <> @BSNum AND IsNull(I.Status, '') <> 'C')
    BEGIN
        RAISERROR('Admission %s is already on a transmittal of account %s.', 16, 1, @IDNum, @AccountNum)
        RETURN
    END
    -- A bill never partitioned (most of them) costs one statement more than its insert.
    IF NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
    BEGIN
        INSERT INTO tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount, Series)
        VALUES (@BSNum, @IDNum, @AccountNum, dbo.fn_VELK_HospitalBill(@IDNum), NullIf(@Series, ''))
        RETURN
    END
    CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #OwedAdmissions (IDNum) VALUES (@IDNum)
    CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
        FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
    EXEC sp_VELK_FillAccountsOwed '12/31/9999', 0, 0
    INSERT INTO tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount, Series)
    SELECT @BSNum, @IDNum, @AccountNum, IsNull(Sum(HospBill), 0), NullIf(@Series, '') FROM #AccountsOwed WHERE AccountNum = @AccountNum
    DROP TABLE #AccountsOwed
    DROP TABLE #OwedAdmissions
END
