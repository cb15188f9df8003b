-- Rewrites the demand letter of an admission.
CREATE PROCEDURE sp_velk_update_demand_letter
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkDemandLetter SET
        PayeeName = @PayeeName,
        Address1 = @Address1,
        Address2 = @Address2
    WHERE IDNum = @IDNum
END
