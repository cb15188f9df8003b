-- The doctors' referral discounts ("DR") saved within a date range, one row per discount line
-- under its referring doctor, for the detailed referral-discount report. The document is the
-- number given (a new posting) or, when none is given, the posted document of the range; the
-- mode says which copy it is ("0" a reprint, "1" a view, empty the new document).
CREATE PROCEDURE sp_VELK_RepDoctorsReferralDiscount
    @StartDate datetime,
    @EndDate datetime,
    @DocNum varchar(10),
    @Mode varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Doc varchar(10)
    SET @Doc = LTrim(RTrim(IsNull(@DocNum, '')))
    IF @Doc = ''
        SET @Doc = (SELECT TOP 1 DocNum FROM tbDoctorsReferralHeader
            WHERE Status = 'P' AND StartDate < DateAdd(day, 1, @EndDate) AND EndDate >= @StartDate
            ORDER BY StartDate, PostDate)
    SELECT IsNull(@Doc, '') AS DocNum,
        CASE IsNull(@Mode, '') WHEN '0' THEN 'REPRINT' WHEN '1' THEN 'VIEW ONLY' ELSE '' END AS Copy,
        IsNull(d.DoctorID, '') AS DoctorID,
        LTrim(RTrim(IsNull(dr.LastName, '') + ', ' + IsNull(dr.FirstName, '') + ' ' + IsNull(dr.MiddleName, ''))) AS DoctorName,
        d.TransDate, IsNull(d.IDNum, '') AS IDNum,
        LTrim(RTrim(IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''))) AS PatientName,
        IsNull(d.ControlNum, '') AS ControlNum, IsNull(d.Description, '') AS Description,
        IsNull(d.Amount, 0) AS Amount, IsNull(d.Discount, 0) AS Discount
    FROM tbBillDiscountDetails d
    LEFT JOIN Build_File..tbCoDoctor dr ON dr.DoctorID = d.DoctorID
    LEFT JOIN Patient_Data..tbPatient ip ON ip.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbOutPatient op ON op.IDNum = d.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(ip.HospNum, op.HospNum)
    WHERE d.DiscountCode = 'DR' AND d.TransDate >= @StartDate AND d.TransDate < DateAdd(day, 1, @EndDate)
    ORDER BY 4, 3, 5, 6
END
