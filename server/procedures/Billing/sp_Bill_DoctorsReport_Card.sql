-- The card lines of a period not yet paid out to the doctors, for the disbursement's Card list.
CREATE PROCEDURE sp_Bill_DoctorsReport_Card
    @StartDate varchar(10),
    @EndDate varchar(10),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_DoctorsFeeLines @StartDate, @EndDate, '', 3, 'W', @ClassLetter, 'CD', '1', ''
END
