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
    SELECT l.RevenueID, CASE WHEN l.Department = '' THEN l.RevenueID ELSE l.Department END AS Department,
           Convert(varchar(10), l.TransDate, 101) AS TransDate, l.Refnum, l.Description, l.Quantity, l.Amount
    FROM #HMOLines l
    WHERE l.isHMO = '1'
    ORDER BY CASE WHEN l.Department = '' THEN l.RevenueID ELSE l.Department END, l.TransDate, l.Refnum
    DROP TABLE #HMOLines
END
