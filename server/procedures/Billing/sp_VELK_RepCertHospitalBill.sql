-- The hospital bill of an admission or visit as the certification prints it: one line per
-- revenue code, headed as vwVelkHeadedLines says, what its lines leave on the hospital
-- bill (vwVelkLedgerLines: charges less credits and payments, doctors' fees and what settles
-- them left out), so that the lines add up to fn_VELK_HospitalBill.
CREATE PROCEDURE sp_VELK_RepCertHospitalBill
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- A revenue code paid both by the patient and by a company gives a line for each.
    -- Each line table's lines are grouped on their own and the two sums added: grouped over
    -- the union of both, every column of every line would be worked out first.
    SELECT x.Heading AS Particulars, Sum(x.Amount) AS Amount
    FROM (SELECT l.RevenueID, l.Heading, Sum(l.HospitalAmount) AS Amount
          FROM vwVelkHeadedInPatientLines l
          WHERE l.IDNum = @IDNum AND l.Side = 'H'
          GROUP BY l.RevenueID, l.Heading
          UNION ALL
          SELECT l.RevenueID, l.Heading, Sum(l.HospitalAmount) AS Amount
          FROM vwVelkHeadedOutPatientLines l
          WHERE l.IDNum = @IDNum AND l.Side = 'H'
          GROUP BY l.RevenueID, l.Heading) x
    GROUP BY x.RevenueID, x.Heading
    ORDER BY x.RevenueID, x.Heading
END
