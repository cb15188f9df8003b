-- Stores the demand letter of an admission.
CREATE PROCEDURE sp_velk_insert_demand_letter
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkDemandLetter (IDNum, PayeeName, Address1, Address2)
    VALUES (@IDNum, @PayeeName, @Address1, @Address2)
END
