-- The lines of one clinic-rental assessment in the order they were recorded, with the
-- occupant's name. The rental codes are named as the rentals know them (elsewhere some of
-- these codes name other revenues); any other code by the revenue file.
CREATE PROCEDURE sp_Velk_LoadAssessmentDetails
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(a.OccupantName, IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, '')) AS Name,
        a.RevenueID,
        CASE a.RevenueID
            WHEN '13' THEN 'ELECTRICITY'
            WHEN 'MC' THEN 'MISCELLANEOUS CHARGES'
            WHEN 'BB' THEN 'BALANCE FORWARDED'
            WHEN '28' THEN 'CLINIC RENTAL'
            WHEN 'WT' THEN 'WITHHOLDING TAX'
            WHEN 'MH' THEN 'GOOD WILL'
            ELSE r.ItemName END AS ItemName,
        IsNull(a.Quantity, 0) AS Quantity,
        IsNull(a.Amount, 0) AS Amount,
        a.ORNumber,
        a.RecordStatus
    FROM tbCashassessment a
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.Occupant
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = a.RevenueID
    WHERE a.Refnum = @RefNum
    ORDER BY a.AssessID
END
