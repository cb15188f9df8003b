-- The doctors' fees the cashiers collected in a period, by doctor: one cashier's or every
-- cashier's ("ALL"), of the doctors of one category (every doctor when none is given).
CREATE PROCEDURE sp_VELK_RepMedicalFeeCollection
    @StartDate varchar(10),
    @EndDate varchar(10),
    @UserId varchar(20),
    @DocCategory varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Start datetime
    DECLARE @After datetime
    SET @Start = Convert(datetime, @StartDate)
    SET @After = DateAdd(day, 1, Convert(datetime, @EndDate))
    SELECT f.DoctorID,
           'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
           f.TransDate, f.RefNum, f.IDNum,
           LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) AS PatientName,
           f.ReceivedBy, f.TransType, f.Amount
    FROM tbVelkDoctorsFeeCollected f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = f.HospNum
    WHERE f.TransDate >= @Start AND f.TransDate < @After
      AND (IsNull(@UserId, '') IN ('', 'ALL') OR f.ReceivedBy = @UserId)
      AND (IsNull(@DocCategory, '') = '' OR IsNull(d.CategoryID, '') = @DocCategory)
    ORDER BY f.DoctorID, f.TransDate, f.RefNum
END
