-- The check lines of a period not yet paid out to the doctors, for the disbursement's Check list.
CREATE PROCEDURE sp_Bill_DoctorsReport_Check
    @StartDate varchar(10),
    @EndDate varchar(10),
    @ClassLetter varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_DoctorsFeeLines @StartDate, @EndDate, '', 3, 'W', @ClassLetter, 'CH', '1', ''
END
