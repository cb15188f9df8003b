-- An admission's Medicare lines, summed; no row when it has none.
CREATE PROCEDURE sp_velk_compute_medicare_underpayment
    @IDNum varchar(10),
    @SearchType varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, SUM(Amount) AS medicareunderpayment FROM tbBillDailyBill
    WHERE IDNum = @IDNum AND RevenueID = 'MC' GROUP BY IDNum
END
