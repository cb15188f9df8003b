-- The posted doctors' referral documents of a period (posted in it, not cancelled) with the
-- doctors' referral discounts ("DR") saved within each document's range: one row per
-- discount line (@Summary 0) or one per document (@Summary 1).
CREATE PROCEDURE sp_VELK_RepDoctorsReferral
    @StartDate datetime,
    @EndDate datetime,
    @Summary smallint
AS
BEGIN
    SET NOCOUNT ON
    SELECT h.DocNum, h.StartDate, h.EndDate, h.PostDate,
        CASE WHEN @Summary = 1 THEN '' ELSE d.IDNum END AS IDNum,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') END AS PatientName,
        CASE WHEN @Summary = 1 THEN '' ELSE d.ControlNum END AS ControlNum,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(d.Description, '') END AS Description,
        Count(*) AS Lines, Sum(IsNull(d.Amount, 0)) AS Amount, Sum(IsNull(d.Discount, 0)) AS Discount
    FROM tbDoctorsReferralHeader h
    JOIN tbBillDiscountDetails d ON d.DiscountCode = 'DR' AND d.TransDate >= h.StartDate AND d.TransDate < DateAdd(day, 1, h.EndDate)
    LEFT JOIN tbVelkMaster v ON v.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE h.Status = 'P' AND h.PostDate >= @StartDate AND h.PostDate < DateAdd(day, 1, @EndDate)
    GROUP BY h.DocNum, h.StartDate, h.EndDate, h.PostDate,
        CASE WHEN @Summary = 1 THEN 0 ELSE d.DetailID END,
        CASE WHEN @Summary = 1 THEN '' ELSE d.IDNum END,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') END,
        CASE WHEN @Summary = 1 THEN '' ELSE d.ControlNum END,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(d.Description, '') END
    ORDER BY h.PostDate, h.DocNum, 6, 5
END
