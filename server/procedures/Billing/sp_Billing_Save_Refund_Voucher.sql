-- Saves a refund voucher: a new number is added, a number that exists is updated with the
-- values sent.
CREATE PROCEDURE sp_Billing_Save_Refund_Voucher
    @VoucherNum varchar(12),
    @IDNum varchar(10),
    @HospNum varchar(8),
    @RefundAmount money,
    @RefundType varchar(1),
    @DoctorCode varchar(20),
    @AccountNum varchar(20),
    @WithholdingTax money,
    @Recipient varchar(30),
    @Relationship varchar(30),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    IF EXISTS (SELECT 1 FROM tbBillRefundVoucher WHERE VoucherNum = @VoucherNum)
        UPDATE tbBillRefundVoucher SET IDNum = @IDNum, HospNum = @HospNum, RefundAmount = @RefundAmount,
            RefundType = @RefundType, DoctorCode = NullIf(@DoctorCode, ''), AccountNum = @AccountNum,
            WithholdingTax = @WithholdingTax, Recipient = @Recipient, Relationship = @Relationship, UserID = @UserID
        WHERE VoucherNum = @VoucherNum
    ELSE
        INSERT INTO tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, DoctorCode, AccountNum,
            WithholdingTax, Recipient, Relationship, UserID, TransDate)
        VALUES (@VoucherNum, @IDNum, @HospNum, @RefundAmount, @RefundType, NullIf(@DoctorCode, ''), @AccountNum,
            @WithholdingTax, @Recipient, @Relationship, @UserID, GetDate())
END
