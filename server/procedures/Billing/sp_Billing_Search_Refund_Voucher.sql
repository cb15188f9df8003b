-- The refund voucher of a number, with its doctor's name ("DR. " last name, first name).
CREATE PROCEDURE sp_Billing_Search_Refund_Voucher
    @VoucherNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.VoucherNum, v.IDNum, v.HospNum, v.AccountNum, v.RefundAmount, v.RefundType,
        IsNull(v.DoctorCode, '') AS DoctorCode,
        CASE WHEN d.DoctorID IS NULL THEN '' ELSE 'DR. ' + IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') END AS DoctorName,
        IsNull(v.WithholdingTax, 0) AS WithholdingTax, IsNull(v.Recipient, '') AS Recipient,
        IsNull(v.Relationship, '') AS Relationship
    FROM tbBillRefundVoucher v
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = v.DoctorCode
    WHERE v.VoucherNum = @VoucherNum
END
