-- An admission's Medicare lines under one revenue centre: its lines of the medicare kind (the
-- medicare payment writer's credits), and those an earlier writer marked "M".
CREATE PROCEDURE sp_Velk_List_All_Charges_Under_Revenue_Center_Medicare
    @IDNum varchar(10),
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT l.IDNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity, l.Amount, l.TransDate, l.UserID, l.DrCr, l.RoomID
    FROM tbBillDailyBill l
    WHERE l.IDNum = @IDNum AND l.RevenueID = @RevenueID
      AND (l.DrCr = 'M' OR l.LineID IN (SELECT k.LineID FROM vwVelkInPatientLines k WHERE k.IDNum = @IDNum AND k.LineKind = 'MEDICARE'))
    UNION ALL
    SELECT l.IDNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity, l.Amount, l.TransDate, l.UserID, l.DrCr, l.RoomID
    FROM tbBillOPDailyOut l
    WHERE l.IDNum = @IDNum AND l.RevenueID = @RevenueID
      AND (l.DrCr = 'M' OR l.LineID IN (SELECT k.LineID FROM vwVelkOutPatientLines k WHERE k.IDNum = @IDNum AND k.LineKind = 'MEDICARE'))
    ORDER BY TransDate
END
