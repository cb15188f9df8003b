-- The assessments before a date that receipts paid in part and that still owe something:
-- one row per reference with what was assessed, what receipts paid (whole lines and parts
-- of lines), and what the rental (less its withholding tax), electricity and other lines
-- still owe. Lines already carried into a re-assessment are left out, so a carried balance
-- is listed once: by the re-assessed line. The zero of each split is an amount too, so that
-- every sum keeps its centavos.
CREATE PROCEDURE sp_VELK_LoadReAssessBalance
    @StartDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT a.Refnum AS RefNum,
        Max(IsNull(a.OccupantName, IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, ''))) AS PatientName,
        Sum(a.SignedAmount) AS AssessAmount,
        Max(CASE WHEN a.LineState = 'PAID' THEN a.ORNumber
                 ELSE IsNull((SELECT Max(p.ORNumber) FROM tbCashAssessPayment p WHERE p.AssessID = a.AssessID), '') END) AS ORNumber,
        Sum(a.SignedPaid) AS ORAmount,
        Sum(CASE WHEN a.RevenueID = '28' THEN a.Amount ELSE Cast(0 AS money) END) AS GrossRental,
        Sum(CASE WHEN a.RevenueID = '13' THEN a.Amount ELSE Cast(0 AS money) END) AS TelBill,
        Sum(CASE WHEN a.RevenueID IN ('28', '13', 'WT') THEN Cast(0 AS money) ELSE a.Amount END) AS OtherCharges,
        Sum(CASE WHEN a.RevenueID IN ('28', 'WT') THEN a.Balance ELSE Cast(0 AS money) END) AS RentalBalance,
        Sum(CASE WHEN a.RevenueID = '13' THEN a.Balance ELSE Cast(0 AS money) END) AS ElectBalance,
        Sum(CASE WHEN a.RevenueID IN ('28', '13', 'WT') THEN Cast(0 AS money) ELSE a.Balance END) AS OtherBalance,
        Max(a.IDNum) AS IDNum,
        Max(a.HospNum) AS HospNum
    FROM vwCashAssessmentLines a
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.Occupant
    WHERE a.TransDate < @StartDate AND a.LineState NOT IN ('REVOKED', 'CARRIED')
    GROUP BY a.Refnum
    HAVING Sum(CASE WHEN a.LineState IN ('PAID', 'PARTIAL') THEN 1 ELSE 0 END) > 0
        AND Sum(a.Balance) > 0
    ORDER BY 2, 1
END
