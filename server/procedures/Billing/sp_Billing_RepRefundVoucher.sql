-- The lines of a printed refund voucher of an admission: what the voucher says, item by
-- item, amounts with two decimals and thousands separators.
CREATE PROCEDURE sp_Billing_RepRefundVoucher
    @VoucherNum varchar(12),
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT r.Seq, r.Item, r.Value FROM (
    SELECT 1 AS Seq, 'R.V. No.' AS Item, v.VoucherNum AS Value FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 2, 'Date', Convert(varchar(10), v.TransDate, 101) FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 3, 'Patient', IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '')
        FROM tbBillRefundVoucher v LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 4, 'Hosp. # / Adm. #', IsNull(v.HospNum, '') + ' / ' + IsNull(v.IDNum, '') FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 5, 'Account', IsNull(v.AccountNum, '') + ' ' + IsNull(c.Company, '')
        FROM tbBillRefundVoucher v LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 6, 'Excess in',
        CASE v.RefundType WHEN 'A' THEN 'HOSPITAL PAYMENT' WHEN 'B' THEN 'MEDICARE PAYMENT'
            WHEN 'C' THEN 'PROF. FEE PAYMENT' WHEN 'D' THEN 'PROF. FEE PAYMENT' WHEN 'E' THEN 'PAYMENT FOR HOSPITAL LITHOTRIPTER'
            WHEN 'F' THEN 'PAYMENT FOR DOCTOR''S MATERIALS' WHEN 'G' THEN 'PAYMENT FOR DOCTOR''S MEDICINES'
            WHEN 'H' THEN 'SPECIAL PROCEDURES AND OTHERS' ELSE '' END
        FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 7, 'Doctor', CASE WHEN d.DoctorID IS NULL THEN '' ELSE 'DR. ' + IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') END
        FROM tbBillRefundVoucher v LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = v.DoctorCode WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 8, 'Amount Refunded', Convert(varchar(20), Cast(IsNull(v.RefundAmount, 0) AS money), 1) FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 9, 'Withholding Tax', Convert(varchar(20), Cast(IsNull(v.WithholdingTax, 0) AS money), 1) FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 10, 'Received by', IsNull(v.Recipient, '') FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    UNION ALL SELECT 11, 'Relationship to Patient', IsNull(v.Relationship, '') FROM tbBillRefundVoucher v WHERE v.VoucherNum = @VoucherNum AND v.IDNum = @IDNum
    ) r
    ORDER BY r.Seq
END
