-- Marks a transmittal as printed on the form-3 statement, with or without the doctors'
-- fees ("Y" or "N"); saving it again replaces the mark.
CREATE PROCEDURE sp_VELK_SaveBillingStatement_Form3
    @InvoiceNumber varchar(20),
    @IncludePF varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbVelkBillingStatementForm3 WHERE InvoiceNumber = @InvoiceNumber)
        UPDATE tbVelkBillingStatementForm3 SET IncludePF = @IncludePF, StatementDate = GetDate() WHERE InvoiceNumber = @InvoiceNumber
    ELSE
        INSERT INTO tbVelkBillingStatementForm3 (InvoiceNumber, IncludePF, StatementDate) VALUES (@InvoiceNumber, @IncludePF, GetDate())
END
