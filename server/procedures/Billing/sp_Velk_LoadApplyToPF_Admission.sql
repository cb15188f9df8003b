-- The doctors of an admission or visit with a fee balance left, for a deposit to be
-- applied to: the doctor's code, name and balance.
CREATE PROCEDURE sp_Velk_LoadApplyToPF_Admission
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT f.DoctorID AS ItemID,
        'DR. ' + LTrim(RTrim(IsNull(d.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(d.FirstName, ''))) AS DoctorName,
        f.Owed AS Amount
    FROM (SELECT DoctorID, Sum(FeeAmount) AS Owed
          FROM vwVelkLedgerLines
          WHERE IDNum = @IDNum AND IsNull(DoctorID, '') <> ''
          GROUP BY DoctorID
          HAVING Sum(CASE WHEN LineKind = 'FEE' THEN 1 ELSE 0 END) > 0 AND Sum(FeeAmount) > 0) f
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = f.DoctorID
    ORDER BY f.DoctorID
END
