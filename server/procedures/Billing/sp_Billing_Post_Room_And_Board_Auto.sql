-- Posts a day's room and board of an in-patient.
CREATE PROCEDURE sp_Billing_Post_Room_And_Board_Auto
    @IDNum varchar(10),
    @UserID varchar(20),
    @Amount money,
    @RoomID varchar(10),
    @RunDate datetime
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillDailyBill (IDNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr)
    VALUES (@IDNum, 'RB', @RoomID, 1, @Amount, @UserID, @RunDate, @RoomID, 'D')
END
