-- The examinations a commission run tagged, with the requesting doctor (the admission's
-- attending doctor, the visit's doctor), the patient and the examination. A number given
-- without its leading zeros finds the run as well.
CREATE PROCEDURE sp_VELK_RepCommissionRun
    @CommissionNumber varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Number varchar(10)
    SET @Number = CASE WHEN Len(@CommissionNumber) < 10 THEN Right('0000000000' + @CommissionNumber, 10) ELSE @CommissionNumber END
    SELECT IsNull(IsNull(P.AttendingDr1, O.DoctorID1), '') AS DoctorID,
        IsNull(LTrim(RTrim(D.LastName + ', ' + IsNull(D.FirstName, ''))), 'NO DOCTOR') AS DoctorName,
        L.IDNum,
        LTrim(RTrim(IsNull(M.LastName, '') + ', ' + IsNull(M.FirstName, '') + ' ' + IsNull(M.MiddleName, ''))) AS PatientName,
        L.TransDate, L.RefNum, L.ItemID, E.Description, L.Amount
    FROM (
        SELECT IDNum, HospNum, TransDate, RefNum, RevenueID, ItemID, Amount FROM tbBillDailyBill WHERE CommissionNum = @Number
        UNION ALL
        SELECT IDNum, HospNum, TransDate, RefNum, RevenueID, ItemID, Amount FROM tbBillOPDailyOut WHERE CommissionNum = @Number
    ) L
    LEFT OUTER JOIN Patient_Data..tbPatient P ON P.IDNum = L.IDNum
    LEFT OUTER JOIN Patient_Data..tbOutPatient O ON O.IDNum = L.IDNum
    LEFT OUTER JOIN Build_File..tbCoDoctor D ON D.DoctorID = IsNull(P.AttendingDr1, O.DoctorID1)
    LEFT OUTER JOIN Patient_Data..tbMaster M ON M.HospNum = L.HospNum
    LEFT OUTER JOIN Build_File..tbCoExam E ON E.RevenueID = L.RevenueID AND E.ExamID = L.ItemID
    ORDER BY DoctorID, L.TransDate, L.IDNum
END
