-- The doctors of the user's batch patients that have none listed yet: one work row per
-- doctor of whose fee the batch's account still owes something, with what it owes of it
-- (the caller's #AdmissionShareParts, which VELK_BatchAccountParts fills for the whole batch:
-- the doctor's fee still owed, never above the account's open share of the fees), and each
-- such patient's fee as their sum, never above that share. The patients already listed keep
-- their doctors as the clerk left them. The fees charged without a doctor are one fee of
-- their own, listed under the empty code as "PROFESSIONAL FEE" and paid under it.
CREATE PROCEDURE VELK_DumpBatchDoctors
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #Unlisted (IDNum varchar(10) NOT NULL PRIMARY KEY)
    INSERT INTO #Unlisted (IDNum)
    SELECT DISTINCT p.IDNum FROM tbVelkBatchPatientWork p
    WHERE p.UserID = @UserID AND NOT EXISTS (SELECT 1 FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = p.IDNum)
    INSERT INTO tbVelkBatchDoctorWork (UserID, IDNum, ItemID, DoctorName, MedFee, FP, FD, DiscPer, WTPer, ProfTax, NetAmount)
    SELECT @UserID, s.IDNum, s.DoctorID,
        CASE WHEN s.DoctorID = '' THEN 'PROFESSIONAL FEE'
             ELSE 'DR. ' + LTrim(RTrim(IsNull(doc.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(doc.FirstName, ''))) END,
        s.Owed, 0, 0, 0, 0, 0, 0
    FROM #AdmissionShareParts s
    JOIN #Unlisted u ON u.IDNum = s.IDNum
    LEFT JOIN Build_File..tbCoDoctor doc ON doc.DoctorID = s.DoctorID
    WHERE s.Part = 'D' AND s.Owed > 0
    ORDER BY s.IDNum, s.DoctorID
    -- Each patient's fee: what it owes its doctors, never above its share of the fees.
    UPDATE p SET
        MedFee = IsNull(CASE WHEN d.MedFee > f.Owed THEN f.Owed ELSE d.MedFee END, 0),
        FP = IsNull(d.FP, 0)
    FROM tbVelkBatchPatientWork p
    JOIN #Unlisted u ON u.IDNum = p.IDNum
    JOIN #AdmissionShareParts f ON f.IDNum = p.IDNum AND f.Part = 'F'
    LEFT JOIN (SELECT w.IDNum, Sum(w.MedFee) AS MedFee, Sum(w.FP) AS FP FROM tbVelkBatchDoctorWork w
               WHERE w.UserID = @UserID GROUP BY w.IDNum) d ON d.IDNum = p.IDNum
    WHERE p.UserID = @UserID
    DROP TABLE #Unlisted
END
