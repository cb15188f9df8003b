-- What the HMO pick-list's marked lines of an admission or visit come to (Amount): each line at
-- what it nets now, the sum the statement by department bills; null without a marked line.
CREATE PROCEDURE sp_VELK_LoadHMOMarkedTotal
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #HMOLines (Refnum varchar(20), RevenueID varchar(5), ItemID varchar(20), TransDate datetime, Quantity float,
                            Amount money, Description varchar(100), Department varchar(100), isHMO varchar(1))
    EXEC sp_VELK_FillHMOMarkLines @IDNum
    SELECT Sum(Amount) AS Amount FROM #HMOLines WHERE isHMO = '1'
    DROP TABLE #HMOLines
END
