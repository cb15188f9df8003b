-- Records who received a transmittal and when: the receiver, the two receipt dates (an empty
-- date is stored as null) and the free text.
CREATE PROCEDURE spVelk_SaveReceivedInvoice
    @InvoiceNumber varchar(20),
    @Receiver varchar(100),
    @DateReceived varchar(30),
    @DateReceived2 varchar(30),
    @Remarks varchar(255)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkInvoiceMaster
    SET Receiver = @Receiver,
        DateReceived = NullIf(LTrim(RTrim(IsNull(@DateReceived, ''))), ''),
        DateReceived2 = NullIf(LTrim(RTrim(IsNull(@DateReceived2, ''))), ''),
        ReceiptRemarks = @Remarks
    WHERE InvoiceNumber = @InvoiceNumber
END
