-- The posted referral documents (status "P") whose range overlaps the range given, the
-- earliest first; no row when the range is free. A cancelled document frees its range.
CREATE PROCEDURE VELK_CheckIfPosted
    @StartDate datetime,
    @EndDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT DocNum, StartDate, EndDate, PostDate
    FROM tbDoctorsReferralHeader
    WHERE Status = 'P' AND StartDate < DateAdd(day, 1, @EndDate) AND EndDate >= @StartDate
    ORDER BY StartDate, PostDate
END
