-- The refund vouchers of one refund type issued in a period, narrowed to the user who made
-- them (empty: every user) and the patient type ("I" admissions, "O" visits; "A" both).
CREATE PROCEDURE sp_Billing_RepRefundVoucherSummary
    @StartDate datetime,
    @EndDate datetime,
    @UserID varchar(20),
    @PatientType varchar(1),
    @RefundType varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.VoucherNum, v.TransDate, v.IDNum, IsNull(v.HospNum, '') AS HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(v.Recipient, '') AS Recipient, IsNull(v.UserID, '') AS UserID,
        IsNull(v.RefundAmount, 0) AS RefundAmount, IsNull(v.WithholdingTax, 0) AS WithholdingTax
    FROM tbBillRefundVoucher v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN tbVelkMaster r ON r.IDNum = v.IDNum
    WHERE v.TransDate >= @StartDate AND v.TransDate < DateAdd(day, 1, @EndDate)
        AND v.RefundType = @RefundType
        AND (IsNull(@UserID, '') = '' OR v.UserID = @UserID)
        AND (@PatientType NOT IN ('I', 'O')
             OR IsNull(r.PatientType, CASE WHEN IsNumeric(v.IDNum) = 1 THEN 'I' ELSE 'O' END) = @PatientType)
    ORDER BY v.TransDate, v.VoucherNum
END
