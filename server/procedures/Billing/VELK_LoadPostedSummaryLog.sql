-- The posting of an account's aging data for a report date, if any: when it was posted
-- (TransDate) and by whom (UserName, the user's name, else the code).
CREATE PROCEDURE VELK_LoadPostedSummaryLog
    @ReportDate datetime,
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT TOP 1 TransDate, IsNull(dbo.fncGetUserName(EmployeeCode), EmployeeCode) AS UserName
    FROM tbVelkPostedSummaryLog
    WHERE AccountNum = @AccountNum AND convert(varchar(10), ReportDate, 101) = convert(varchar(10), @ReportDate, 101)
    ORDER BY TransDate DESC
END
