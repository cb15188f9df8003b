-- The live transmittals of a code: the one transmittal of that number, or every transmittal
-- of that paying account (or business class), newest first. Cancelled ones are left out.
-- Columns by position: date, number, sender, receiver, account, patient class, the two
-- receipt dates (mm/dd/yyyy) and the receipt's free text.
CREATE PROCEDURE sp_VELK_LoadInvoices
    @Code varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT Convert(varchar(10), InvoiceDate, 101) AS InvoiceDate, InvoiceNumber, IsNull(Sender, '') AS Sender,
        IsNull(Receiver, '') AS Receiver, AccountNum, IsNull(PatientType, '') AS PatientType,
        IsNull(Convert(varchar(10), DateReceived, 101), '') AS DateReceived,
        IsNull(Convert(varchar(10), DateReceived2, 101), '') AS DateReceived2,
        IsNull(ReceiptRemarks, '') AS Remarks
    FROM tbVelkInvoiceMaster
    WHERE (InvoiceNumber = @Code OR AccountNum = @Code) AND IsNull(Status, '') <> 'C'
    ORDER BY InvoiceDate DESC, InvoiceNumber DESC
END
