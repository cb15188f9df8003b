-- The refund vouchers of a paying account for the refund report, with the patient and the
-- discharge date of the admission or visit. A voucher naming no account is the bill's own
-- paying account's. Without dates every voucher; with both, the
-- vouchers issued from the start date to the end date. @Sort "2" orders by discharge date,
-- any other by voucher number.
CREATE PROCEDURE sp_Billing_RepRefunds
    @AccountNum varchar(20),
    @StartDate varchar(30),
    @EndDate varchar(30),
    @Sort varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.VoucherNum, v.TransDate, v.IDNum, v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(p.DcrDate, o.DcrDate) AS DcrDate,
        CASE v.RefundType WHEN 'A' THEN 'HOSPITAL PAYMENT' WHEN 'B' THEN 'MEDICARE PAYMENT'
            WHEN 'C' THEN 'PROF. FEE PAYMENT' WHEN 'D' THEN 'PROF. FEE PAYMENT' WHEN 'E' THEN 'LITHOTRIPTER'
            WHEN 'F' THEN 'DOCTOR''S MATERIALS' WHEN 'G' THEN 'DOCTOR''S MEDICINES' WHEN 'H' THEN 'SPECIAL PROCEDURES'
            ELSE '' END AS RefundKind,
        IsNull(v.RefundAmount, 0) AS RefundAmount, IsNull(v.WithholdingTax, 0) AS WithholdingTax,
        IsNull(v.Recipient, '') AS Recipient,
        CASE WHEN @Sort = '2' THEN Convert(varchar(8), IsNull(p.DcrDate, o.DcrDate), 112) ELSE '' END AS SortKey
    FROM tbBillRefundVoucher v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = v.IDNum
    LEFT JOIN tbVelkMaster b ON b.IDNum = v.IDNum
    WHERE CASE WHEN IsNull(LTrim(RTrim(v.AccountNum)), '') <> '' THEN v.AccountNum ELSE b.PayingAccount END = @AccountNum
      AND (IsNull(@StartDate, '') = '' OR v.TransDate >= Convert(datetime, @StartDate))
      AND (IsNull(@EndDate, '') = '' OR v.TransDate < DateAdd(day, 1, Convert(datetime, @EndDate)))
    ORDER BY SortKey, v.VoucherNum
END
