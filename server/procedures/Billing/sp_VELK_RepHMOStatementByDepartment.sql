-- The lines of the "HMO STATEMENT OF ACCOUNT BY DEPARTMENT": the charge lines of an admission
-- or visit marked for the HMO, each billed at what it nets now, by department.
CREATE PROCEDURE sp_VELK_RepHMOStatementByDepartment
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #HMOLines (Refnum varchar(20), RevenueID varchar(5), ItemID varchar(20), TransDate datetime, Quantity float,
                            Amount money, Description varchar(100), Department varchar(100), isHMO varchar(1))
    EXEC sp_VELK_FillHMOMarkLines @IDNum
    SELECT RevenueID, CASE WHEN Department = '' THEN RevenueID ELSE Department END AS Department,
           Convert(varchar(10), TransDate, 101) AS TransDate, Refnum, Description, Quantity, Amount
    FROM #HMOLines
    WHERE isHMO = '1'
    ORDER BY CASE WHEN Department = '' THEN RevenueID ELSE Department END, TransDate, Refnum
    DROP TABLE #HMOLines
END
