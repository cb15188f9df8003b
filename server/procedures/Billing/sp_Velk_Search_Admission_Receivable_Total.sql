-- An admission's receivable total over its paying accounts; no row when it has none.
CREATE PROCEDURE sp_Velk_Search_Admission_Receivable_Total
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IDNum, SUM(Amount) AS receivabletotal FROM tbVelkReceivable WHERE IDNum = @IDNum GROUP BY IDNum
END
