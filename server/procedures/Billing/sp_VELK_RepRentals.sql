-- The clinic-rental assessments of the doctors of a period (revoked lines, and lines whose
-- open amount a later line carries, left out). Particulars name the rental codes as the
-- rentals know them; what receipts paid of a partly paid line counts as paid, the rest
-- as open.
-- @Kind 0: one row per assessment line; 1: one row per doctor; 2: one row per doctor and
-- month. Each row splits its amount into rental ("28"), electricity ("13"), withholding tax
-- ("WT") and others, and into what receipts paid and what is still open; the doctor's
-- room and monthly gross rental come from the doctor's file. The sums are made in decimals:
-- one past what money holds comes back as the figure it is, for the reader to refuse by its
-- column and line, rather than as the server's overflow alone.
CREATE PROCEDURE sp_VELK_RepRentals
    @StartDate datetime,
    @EndDate datetime,
    @Kind smallint
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM (
    SELECT a.Occupant AS DoctorID,
        IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, '') AS DoctorName,
        IsNull(d.RoomId, '') AS RoomID, IsNull(d.GrossRental, 0) AS MonthlyRate,
        CASE WHEN @Kind = 2 THEN Right('0' + Cast(Month(a.TransDate) AS varchar(2)), 2) + '/' + Cast(Year(a.TransDate) AS varchar(4)) ELSE '' END AS RentMonth,
        CASE WHEN @Kind = 2 THEN Year(a.TransDate) * 100 + Month(a.TransDate) ELSE 0 END AS RentPeriod,
        CASE WHEN @Kind = 0 THEN a.TransDate ELSE NULL END AS TransDate,
        CASE WHEN @Kind = 0 THEN IsNull(a.Refnum, '') ELSE '' END AS Refnum,
        CASE WHEN @Kind = 0 THEN IsNull(rr.ItemName, IsNull(r.ItemName, a.RevenueID)) ELSE '' END AS Revenue,
        CASE WHEN @Kind = 0 THEN IsNull(a.ORNumber, '') ELSE '' END AS ORNumber,
        Sum(CASE WHEN a.RevenueID = '28' THEN Cast(a.Amount AS decimal(38, 4)) ELSE 0 END) AS Rental,
        Sum(CASE WHEN a.RevenueID = '13' THEN Cast(a.Amount AS decimal(38, 4)) ELSE 0 END) AS Electricity,
        Sum(CASE WHEN a.RevenueID = 'WT' THEN Cast(a.Amount AS decimal(38, 4)) ELSE 0 END) AS WTax,
        Sum(CASE WHEN a.RevenueID IN ('28', '13', 'WT') THEN 0 ELSE Cast(a.Amount AS decimal(38, 4)) END) AS Others,
        Sum(Cast(a.SignedAmount AS decimal(38, 4))) AS Total,
        Sum(Cast(a.SignedPaid AS decimal(38, 4))) AS Paid,
        Sum(Cast(a.SignedAmount AS decimal(38, 4)) - Cast(a.SignedPaid AS decimal(38, 4))) AS Unpaid
    FROM vwCashAssessmentLines a
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.Occupant
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = a.RevenueID
    LEFT JOIN tbCashRentalRevenue rr ON rr.RevenueID = a.RevenueID
    WHERE a.TransDate >= @StartDate AND a.TransDate < DateAdd(day, 1, @EndDate)
        AND a.LineState NOT IN ('REVOKED', 'CARRIED')
    GROUP BY a.Occupant, d.LastName, d.FirstName, d.MiddleName, d.RoomId, d.GrossRental,
        CASE WHEN @Kind = 2 THEN Right('0' + Cast(Month(a.TransDate) AS varchar(2)), 2) + '/' + Cast(Year(a.TransDate) AS varchar(4)) ELSE '' END,
        CASE WHEN @Kind = 2 THEN Year(a.TransDate) * 100 + Month(a.TransDate) ELSE 0 END,
        CASE WHEN @Kind = 0 THEN a.AssessID ELSE 0 END,
        CASE WHEN @Kind = 0 THEN a.TransDate ELSE NULL END,
        CASE WHEN @Kind = 0 THEN IsNull(a.Refnum, '') ELSE '' END,
        CASE WHEN @Kind = 0 THEN IsNull(rr.ItemName, IsNull(r.ItemName, a.RevenueID)) ELSE '' END,
        CASE WHEN @Kind = 0 THEN IsNull(a.ORNumber, '') ELSE '' END
    ) x
    ORDER BY x.RentPeriod, x.DoctorName, x.DoctorID, x.TransDate, x.Refnum
END
