-- The doctors of the user's batch patients that have none listed yet: one work row per
-- doctor with a fee balance left on the admission, and each patient's fee as their sum.
CREATE PROCEDURE VELK_DumpBatchDoctors
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    INSERT INTO tbVelkBatchDoctorWork (UserID, IDNum, ItemID, DoctorName, MedFee, FP, FD, DiscPer, WTPer, ProfTax, NetAmount)
    SELECT @UserID, f.IDNum, f.ItemID,
        'DR. ' + LTrim(RTrim(IsNull(doc.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(doc.FirstName, ''))),
        dbo.fn_VELK_DoctorFeeBalance(f.IDNum, f.ItemID), 0, 0, 0, 0, 0, 0
    FROM (SELECT DISTINCT l.IDNum, l.ItemID
          FROM (SELECT IDNum, ItemID FROM tbBillDailyBill WHERE RevenueID = 'MD'
                UNION ALL SELECT IDNum, ItemID FROM tbBillOPDailyOut WHERE RevenueID = 'MD') l
          JOIN tbVelkBatchPatientWork p ON p.IDNum = l.IDNum AND p.UserID = @UserID
          WHERE IsNull(l.ItemID, '') <> ''
            AND NOT EXISTS (SELECT 1 FROM tbVelkBatchDoctorWork w WHERE w.UserID = @UserID AND w.IDNum = l.IDNum)) f
    LEFT JOIN Build_File..tbCoDoctor doc ON doc.DoctorID = f.ItemID
    WHERE dbo.fn_VELK_DoctorFeeBalance(f.IDNum, f.ItemID) > 0
    UPDATE tbVelkBatchPatientWork
    SET MedFee = IsNull((SELECT Sum(w.MedFee) FROM tbVelkBatchDoctorWork w
                         WHERE w.UserID = @UserID AND w.IDNum = tbVelkBatchPatientWork.IDNum), 0),
        FP = IsNull((SELECT Sum(w.FP) FROM tbVelkBatchDoctorWork w
                     WHERE w.UserID = @UserID AND w.IDNum = tbVelkBatchPatientWork.IDNum), 0)
    WHERE UserID = @UserID
END
