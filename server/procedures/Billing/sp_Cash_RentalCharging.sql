-- The batch assessment of the doctors' clinic rentals for a report date: for every doctor
-- renting a clinic, the month's gross rental ("28") and the tax withheld on it ("WT") from
-- the doctor's file, under the period's reference (the doctor's code, the month without a
-- leading zero, the two-digit year, "R"), and one row of the assessment log. All or
-- nothing.
CREATE PROCEDURE sp_Cash_RentalCharging
    @ReportDate datetime,
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    BEGIN TRANSACTION
    INSERT INTO tbCashassessment (HospNum, IDNum, Occupant, OccupantName, Refnum, RevenueID, TransDate, UserID, Amount, Quantity,
        ORNumber, RecordStatus, isPartial)
    SELECT '0' + d.DoctorID + 'R', '0' + d.DoctorID + 'B', d.DoctorID,
        IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, ''),
        d.DoctorID + Cast(Month(@ReportDate) AS varchar(2)) + Right(Cast(Year(@ReportDate) AS varchar(4)), 2) + 'R',
        '28', @ReportDate, @UserID, d.GrossRental, NULL, NULL, NULL, 0
    FROM Build_File..tbCoDoctor d
    WHERE IsNull(d.GrossRental, 0) <> 0
    INSERT INTO tbCashassessment (HospNum, IDNum, Occupant, OccupantName, Refnum, RevenueID, TransDate, UserID, Amount, Quantity,
        ORNumber, RecordStatus, isPartial)
    SELECT '0' + d.DoctorID + 'R', '0' + d.DoctorID + 'B', d.DoctorID,
        IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, ''),
        d.DoctorID + Cast(Month(@ReportDate) AS varchar(2)) + Right(Cast(Year(@ReportDate) AS varchar(4)), 2) + 'R',
        'WT', @ReportDate, @UserID, Round(d.GrossRental * IsNull(d.RentalWTax, 0) / 100, 2), NULL, NULL, NULL, 0
    FROM Build_File..tbCoDoctor d
    WHERE IsNull(d.GrossRental, 0) <> 0 AND IsNull(d.RentalWTax, 0) <> 0
    INSERT INTO tbBillRentalAssessLog (UserId, AssessDate, ReportDate) VALUES (@UserID, GetDate(), @ReportDate)
    COMMIT TRANSACTION
END
