-- An admission's room transfers.
CREATE PROCEDURE sp_billing_searchroomtransfer
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT * FROM Patient_Data..tbPatientRoomHistory WHERE IDNum = @IDNum
END
