-- The doctors' referral discounts ("DR") saved within a date range, one row per referring
-- doctor and admission, for the referral-discount summary.
CREATE PROCEDURE sp_VELK_RepDoctorsReferralSummary
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(d.DoctorID, '') AS DoctorID,
        LTrim(RTrim(IsNull(dr.LastName, '') + ', ' + IsNull(dr.FirstName, '') + ' ' + IsNull(dr.MiddleName, ''))) AS DoctorName,
        IsNull(d.IDNum, '') AS IDNum,
        LTrim(RTrim(IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''))) AS PatientName,
        Count(*) AS Lines, Sum(IsNull(d.Amount, 0)) AS Amount, Sum(IsNull(d.Discount, 0)) AS Discount
    FROM tbBillDiscountDetails d
    LEFT JOIN Build_File..tbCoDoctor dr ON dr.DoctorID = d.DoctorID
    LEFT JOIN Patient_Data..tbPatient ip ON ip.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbOutPatient op ON op.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(ip.HospNum, op.HospNum)
    WHERE d.DiscountCode = 'DR' AND d.TransDate >= @StartDate AND d.TransDate < DateAdd(day, 1, @EndDate)
    GROUP BY IsNull(d.DoctorID, ''), dr.LastName, dr.FirstName, dr.MiddleName, IsNull(d.IDNum, ''), m.LastName, m.FirstName, m.MiddleName
    ORDER BY 2, 1, 3
END
