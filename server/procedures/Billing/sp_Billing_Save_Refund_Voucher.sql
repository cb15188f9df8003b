-- Saves a new refund voucher. A voucher is saved only under the number the counter gave last
-- (drawn in the same transaction as the save), and a voucher once saved is never changed:
-- sent again with the figures it holds it is left as it is; with any other figure, or under
-- a number the counter did not give, the save is refused and nothing is written.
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
    DECLARE @Last varchar(12)
    IF EXISTS (SELECT 1 FROM tbBillRefundVoucher WHERE VoucherNum = @VoucherNum)
    BEGIN
        IF NOT EXISTS (SELECT 1 FROM tbBillRefundVoucher
                       WHERE VoucherNum = @VoucherNum AND IsNull(IDNum, '') = IsNull(@IDNum, '')
                         AND IsNull(HospNum, '') = IsNull(@HospNum, '') AND IsNull(RefundAmount, 0) = IsNull(@RefundAmount, 0)
                         AND IsNull(RefundType, '') = IsNull(@RefundType, '') AND IsNull(DoctorCode, '') = IsNull(@DoctorCode, '')
                         AND IsNull(AccountNum, '') = IsNull(@AccountNum, '')
                         AND IsNull(WithholdingTax, 0) = IsNull(@WithholdingTax, 0)
                         AND IsNull(Recipient, '') = IsNull(@Recipient, '') AND IsNull(Relationship, '') = IsNull(@Relationship, ''))
            RAISERROR('Refund voucher %s is already issued and cannot be changed', 16, 1, @VoucherNum)
        RETURN
    END
    -- The counter's last number as the window writes it: eight digits (more when it has more)
    -- and "R".
    SELECT @Last = Convert(varchar(12), IsNull(LastRVNum, 0)) FROM tbBillRefundVoucherNumber
    IF @Last IS NULL OR @VoucherNum <> CASE WHEN Len(@Last) < 8 THEN Right('00000000' + @Last, 8) ELSE @Last END + 'R'
    BEGIN
        RAISERROR('Refund voucher number %s was not issued by the refund voucher counter', 16, 1, @VoucherNum)
        RETURN
    END
    INSERT INTO tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, DoctorCode, AccountNum,
        WithholdingTax, Recipient, Relationship, UserID, TransDate)
    VALUES (@VoucherNum, @IDNum, @HospNum, @RefundAmount, @RefundType, NullIf(@DoctorCode, ''), @AccountNum,
        @WithholdingTax, @Recipient, @Relationship, @UserID, GetDate())
END
