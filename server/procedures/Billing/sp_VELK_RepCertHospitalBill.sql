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
    SELECT l.Heading AS Particulars,
        Sum(l.HospitalAmount) AS Amount
    FROM vwVelkHeadedLines l
    WHERE l.IDNum = @IDNum AND l.Side = 'H'
    GROUP BY l.RevenueID, l.Heading
    ORDER BY l.RevenueID, l.Heading
END
