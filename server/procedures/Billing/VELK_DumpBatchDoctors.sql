-- The doctors of the user's batch patients that have none listed yet: one work row per
-- doctor with a fee balance left on the admission, and each patient's fee as their sum.
CREATE PROCEDURE VELK_DumpBatchDoctors
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    -- Each doctor's balance read off the batch patients' lines at once.
    INSERT INTO tbVelkBatchDoctorWork (UserID, IDNum, ItemID, DoctorName, MedFee, FP, FD, DiscPer, WTPer, ProfTax, NetAmount)
    SELECT @UserID, f.IDNum, f.DoctorID,
        'DR. ' + LTrim(RTrim(IsNull(doc.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(doc.FirstName, ''))),
        f.Owed, 0, 0, 0, 0, 0, 0
    FROM (SELECT l.IDNum, l.DoctorID, Sum(l.FeeAmount) AS Owed
          FROM vwVelkLedgerLines l
          WHERE l.IDNum IN (SELECT p.IDNum FROM tbVelkBatchPatientWork p WHERE p.UserID = @UserID
                            AND NOT EXISTS (SELECT 1 FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = p.IDNum))
            AND IsNull(l.DoctorID, '') <> ''
          GROUP BY l.IDNum, l.DoctorID
          HAVING Sum(CASE WHEN l.LineKind = 'FEE' THEN 1 ELSE 0 END) > 0 AND Sum(l.FeeAmount) > 0) f
    LEFT JOIN Build_File..tbCoDoctor doc ON doc.DoctorID = f.DoctorID
    UPDATE tbVelkBatchPatientWork
    SET MedFee = IsNull((SELECT Sum(w.MedFee) FROM tbVelkBatchDoctorWork w
                         WHERE w.UserID = @UserID AND w.IDNum = tbVelkBatchPatientWork.IDNum), 0),
        FP = IsNull((SELECT Sum(w.FP) FROM tbVelkBatchDoctorWork w
                     WHERE w.UserID = @UserID AND w.IDNum = tbVelkBatchPatientWork.IDNum), 0)
    WHERE UserID = @UserID
END
