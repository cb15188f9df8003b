-- The remarks of a transmittal; saving them again replaces them.
CREATE PROCEDURE VELK_SaveTransmittalRemarks
    @InvoiceNumber varchar(20),
    @Remarks varchar(1000)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbVelkTransmittalRemarks WHERE InvoiceNumber = @InvoiceNumber)
        UPDATE tbVelkTransmittalRemarks SET Remarks = @Remarks WHERE InvoiceNumber = @InvoiceNumber
    ELSE
        INSERT INTO tbVelkTransmittalRemarks (InvoiceNumber, Remarks) VALUES (@InvoiceNumber, @Remarks)
END
