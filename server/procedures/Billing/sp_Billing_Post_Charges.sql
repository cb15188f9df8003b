-- Posts a charge line of an in-patient admission, dated now.
CREATE PROCEDURE sp_Billing_Post_Charges
    @IDNum varchar(10),
    @RefNum varchar(20),
    @RevenueID varchar(5),
    @ItemID varchar(20),
    @Quantity float,
    @Amount money,
    @Side varchar(20),
    @RoomID varchar(10),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, UserID, TransDate, RoomID)
    VALUES (@IDNum, @RefNum, @RevenueID, @ItemID, @Quantity, @Amount, LEFT(@Side, 1), @UserID, GETDATE(), @RoomID)
END
