-- The doctors' fees of an admission or visit as the certification prints them: one line per
-- doctor (the fee line's item) with what his fee lines leave after the payments, discounts,
-- taxes and other credits booked to him, and one for the fee lines that name no doctor,
-- "PROFESSIONAL FEE" (vwVelkLedgerLines): the fee charged without a doctor is one fee of its
-- own, and a payment or credit that names no doctor is booked to it, so it lowers that line.
-- The lines add up to fn_VELK_MedicalFee.
CREATE PROCEDURE sp_VELK_RepCertMedicalFee
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- Each line table's fee lines are summed by doctor on their own, then named: grouped
    -- over the union of both tables, every column of every line would be worked out first.
    SELECT x.Doctor, Sum(x.Amount) AS Amount
    FROM (SELECT CASE WHEN IsNull(f.DoctorID, '') <> ''
                      THEN IsNull(LTrim(RTrim(d.LastName)) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))), f.DoctorID)
                      ELSE 'PROFESSIONAL FEE' END AS Doctor,
                 f.Amount
          FROM (SELECT l.DoctorID, Sum(l.FeeAmount) AS Amount FROM vwVelkInPatientLines l
                WHERE l.IDNum = @IDNum AND l.Side = 'F' GROUP BY l.DoctorID
                UNION ALL
                SELECT l.DoctorID, Sum(l.FeeAmount) AS Amount FROM vwVelkOutPatientLines l
                WHERE l.IDNum = @IDNum AND l.Side = 'F' GROUP BY l.DoctorID) f
          LEFT OUTER JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID) x
    GROUP BY x.Doctor
    ORDER BY x.Doctor
END
