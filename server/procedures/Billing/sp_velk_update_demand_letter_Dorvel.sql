-- Rewrites the demand letter of the Dorvel branch of an admission.
CREATE PROCEDURE sp_velk_update_demand_letter_Dorvel
    @IDNum varchar(10),
    @PayeeName varchar(200),
    @Address1 varchar(200),
    @Address2 varchar(200)
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbVelkDemandLetterDorvel SET
        PayeeName = @PayeeName,
        Address1 = @Address1,
        Address2 = @Address2
    WHERE IDNum = @IDNum
END
