-- Puts an admission's bill on a transmittal for its paying account: one line with the
-- hospital bill as it stands, and the series where the site numbers in-patient and
-- out-patient transmittals apart. An admission already on another transmittal of the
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
    INSERT INTO tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount, Series)
    VALUES (@BSNum, @IDNum, @AccountNum, dbo.fn_VELK_HospitalBill(@IDNum), NullIf(@Series, ''))
END
