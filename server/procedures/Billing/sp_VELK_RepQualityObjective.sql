-- The aging data posted for the quality objectives on a report date (the day, whatever the
-- time), one row per account with its name and business class, and the part over 90 days.
CREATE PROCEDURE sp_VELK_RepQualityObjective
    @ReportDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, IsNull(bc.BusinessClass, 'PERSONAL ACCOUNTS') AS BusinessClass,
        l.AgeCurrent, l.Age30Day, l.Age60Day, l.Age90Day, l.Age120Day, l.TotalAmount,
        l.Age90Day + l.Age120Day AS Over60,
        l.Age120Day AS Over90, l.ReportDate
    FROM tbVelkPostedSummaryLog l
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = l.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    WHERE l.ReportDate >= Convert(datetime, Convert(varchar(10), @ReportDate, 101))
        AND l.ReportDate < DateAdd(day, 1, Convert(datetime, Convert(varchar(10), @ReportDate, 101)))
    ORDER BY IsNull(bc.BusinessClass, 'PERSONAL ACCOUNTS'), IsNull(c.Company, 'PERSONAL'), l.AccountNum
END
