-- The in-patients admitted on a day that the day has no room charge for.
CREATE PROCEDURE sp_Billing_Find_No_Room_and_Board
    @SearchDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT p.IDNum, p.HospNum, p.RoomID FROM Patient_Data..tbPatient p
    WHERE p.DcrDate IS NULL AND p.AdmDate < DATEADD(day, 1, @SearchDate)
      AND NOT EXISTS (SELECT 1 FROM tbBillDailyBill d WHERE d.IDNum = p.IDNum AND d.RevenueID = 'RB'
                      AND d.TransDate >= @SearchDate AND d.TransDate < DATEADD(day, 1, @SearchDate))
    ORDER BY p.IDNum
END
