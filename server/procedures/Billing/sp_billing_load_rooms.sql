-- The rooms: sort type 2 by rate, any other by room number.
CREATE PROCEDURE sp_billing_load_rooms
    @SortType int
AS
BEGIN
    SET NOCOUNT ON
    IF @SortType = 2
        SELECT RoomID, RoomRate, RoomClassID, Status FROM Build_File..tbCoRoom ORDER BY RoomRate, RoomID
    ELSE
        SELECT RoomID, RoomRate, RoomClassID, Status FROM Build_File..tbCoRoom ORDER BY RoomID
END
