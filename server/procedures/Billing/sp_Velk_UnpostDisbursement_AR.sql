-- Takes back the posted disbursement report of the AR patients of a period.
CREATE PROCEDURE sp_Velk_UnpostDisbursement_AR
    @StartDate varchar(10),
    @EndDate varchar(10),
    @UserID varchar(20),
    @TransType varchar(2),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_UnpostDisbursement @StartDate, @EndDate, @UserID, @TransType, @ClassLetter
END
