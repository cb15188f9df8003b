-- Posts the final disbursement of the in-patients for a period, doctor and copy.
CREATE PROCEDURE sp_VELK_PostDisbursement
    @StartDate varchar(10),
    @EndDate varchar(10),
    @DoctorID varchar(10),
    @CopyKind varchar(2)
AS
BEGIN
    SET NOCOUNT ON
    EXEC sp_Velk_StampDisbursement @StartDate, @EndDate, @DoctorID, @CopyKind, 'I'
END
