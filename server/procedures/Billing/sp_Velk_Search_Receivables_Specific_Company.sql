-- A paying account's receivables of a period.
CREATE PROCEDURE sp_Velk_Search_Receivables_Specific_Company
    @AccountNum varchar(20),
    @StartDate datetime,
    @EndDate datetime,
    @TableType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, HospNum, AccountNum, ARDate, Amount FROM tbVelkReceivable
    WHERE AccountNum = @AccountNum AND ARDate >= @StartDate AND ARDate < DATEADD(day, 1, @EndDate) ORDER BY IDNum
END
