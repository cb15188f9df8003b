-- The charges of an admission or visit that need a specification (the revenue codes of
-- tbBillSpecialProcedureRevenue), with the specification saved so far. The charge line's
-- number is its request number, so two charges of one slip and revenue code keep their
-- own specifications.
CREATE PROCEDURE spVelk_SearchSpecialProcedures
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.RevenueID, l.RefNum, l.Amount, l.UserID, l.Quantity, r.ItemName AS RevenueName, l.TransDate,
        (SELECT TOP 1 s.Specification FROM tbBillSpecialProcedureSpecification s
         WHERE s.IDNum = l.IDNum AND IsNull(s.RefNum, '') = IsNull(l.RefNum, '') AND s.RevenueID = l.RevenueID
           AND s.RequestNum = l.RequestNum) AS Specification,
        l.RequestNum
    FROM (SELECT IDNum, RefNum, RevenueID, Amount, UserID, Quantity, TransDate, DrCr, LineID,
              Convert(varchar(20), LineID) AS RequestNum
          FROM tbBillDailyBill WHERE IDNum = @IDNum
          UNION ALL
          SELECT IDNum, RefNum, RevenueID, Amount, UserID, Quantity, TransDate, DrCr, LineID,
              'OP' + Convert(varchar(20), LineID) AS RequestNum
          FROM tbBillOPDailyOut WHERE IDNum = @IDNum) l
    JOIN tbBillSpecialProcedureRevenue p ON p.RevenueID = l.RevenueID
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE l.DrCr = 'D'
    ORDER BY l.TransDate, l.LineID
END
