-- Sets an admission's room rate.
CREATE PROCEDURE sp_Billing_Update_RoomRate
    @IDNum varchar(10),
    @RoomRate money
AS
BEGIN
    SET NOCOUNT ON
    UPDATE Patient_Data..tbPatient SET RoomRate = @RoomRate WHERE IDNum = @IDNum
END
