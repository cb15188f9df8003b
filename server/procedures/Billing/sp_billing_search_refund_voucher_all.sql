-- The refund vouchers of an admission.
CREATE PROCEDURE sp_billing_search_refund_voucher_all
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM tbBillRefundVoucher WHERE IDNum = @IDNum ORDER BY VoucherNum
END
