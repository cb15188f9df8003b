-- The assessments before a date that a receipt paid in part and that still have open
-- lines: one row per reference with what was assessed, what receipts paid, and the open
-- rental (less its withholding tax), electricity and other balances. Lines already carried
-- into a re-assessment are left out, so a carried balance is listed once: by the
-- re-assessed line.
CREATE PROCEDURE sp_VELK_LoadReAssessBalance
    @StartDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT a.Refnum AS RefNum,
        Max(IsNull(a.OccupantName, IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, ''))) AS PatientName,
        Sum(CASE WHEN a.RevenueID = 'WT' THEN -a.Amount ELSE a.Amount END) AS AssessAmount,
        Max(CASE WHEN IsNull(a.ORNumber, '') IN ('', 'REVOKED') THEN '' ELSE a.ORNumber END) AS ORNumber,
        Sum(CASE WHEN IsNull(a.ORNumber, '') IN ('', 'REVOKED') THEN 0 WHEN a.RevenueID = 'WT' THEN -a.Amount ELSE a.Amount END) AS ORAmount,
        Sum(CASE WHEN a.RevenueID = '28' THEN a.Amount ELSE 0 END) AS GrossRental,
        Sum(CASE WHEN a.RevenueID = '13' THEN a.Amount ELSE 0 END) AS TelBill,
        Sum(CASE WHEN a.RevenueID IN ('28', '13', 'WT') THEN 0 ELSE a.Amount END) AS OtherCharges,
        Sum(CASE WHEN IsNull(a.ORNumber, '') <> '' THEN 0 WHEN a.RevenueID = '28' THEN a.Amount WHEN a.RevenueID = 'WT' THEN -a.Amount ELSE 0 END) AS RentalBalance,
        Sum(CASE WHEN IsNull(a.ORNumber, '') <> '' THEN 0 WHEN a.RevenueID = '13' THEN a.Amount ELSE 0 END) AS ElectBalance,
        Sum(CASE WHEN IsNull(a.ORNumber, '') <> '' OR a.RevenueID IN ('28', '13', 'WT') THEN 0 ELSE a.Amount END) AS OtherBalance,
        Max(a.IDNum) AS IDNum,
        Max(a.HospNum) AS HospNum
    FROM tbCashassessment a
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.Occupant
    WHERE a.TransDate < @StartDate AND IsNull(a.RecordStatus, '') NOT IN ('R', 'C') AND IsNull(a.ORNumber, '') <> 'REVOKED'
    GROUP BY a.Refnum
    HAVING Sum(CASE WHEN IsNull(a.ORNumber, '') = '' THEN 0 ELSE 1 END) > 0
        AND Sum(CASE WHEN IsNull(a.ORNumber, '') = '' THEN 1 ELSE 0 END) > 0
    ORDER BY 2, 1
END
