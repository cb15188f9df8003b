-- The examinations of a revenue centre ("XR" or "US") in a period, from its first day to the
-- end of its last, that no commission run has tagged, by requesting doctor. A period whose
-- end comes before its start holds no examination.
CREATE PROCEDURE sp_VELK_RepCommissionUnpaid
    @RevenueID varchar(5),
    @StartDate datetime,
    @EndingDate datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(IsNull(P.AttendingDr1, O.DoctorID1), '') AS DoctorID,
        IsNull(LTrim(RTrim(D.LastName + ', ' + IsNull(D.FirstName, ''))), 'NO DOCTOR') AS DoctorName,
        L.IDNum,
        LTrim(RTrim(IsNull(M.LastName, '') + ', ' + IsNull(M.FirstName, '') + ' ' + IsNull(M.MiddleName, ''))) AS PatientName,
        L.TransDate, L.RefNum, L.ItemID, E.Description, L.Amount
    FROM (
        SELECT IDNum, HospNum, TransDate, RefNum, RevenueID, ItemID, Amount FROM tbBillDailyBill
        WHERE RevenueID = @RevenueID AND TransDate >= @StartDate AND TransDate < DateAdd(day, 1, @EndingDate)
            AND IsNull(DrCr, '') <> 'C' AND IsNull(CommissionNum, '') = ''
        UNION ALL
        SELECT IDNum, HospNum, TransDate, RefNum, RevenueID, ItemID, Amount FROM tbBillOPDailyOut
        WHERE RevenueID = @RevenueID AND TransDate >= @StartDate AND TransDate < DateAdd(day, 1, @EndingDate)
            AND IsNull(DrCr, '') <> 'C' AND IsNull(CommissionNum, '') = ''
    ) L
    LEFT OUTER JOIN Patient_Data..tbPatient P ON P.IDNum = L.IDNum
    LEFT OUTER JOIN Patient_Data..tbOutPatient O ON O.IDNum = L.IDNum
    LEFT OUTER JOIN Build_File..tbCoDoctor D ON D.DoctorID = IsNull(P.AttendingDr1, O.DoctorID1)
    LEFT OUTER JOIN Patient_Data..tbMaster M ON M.HospNum = L.HospNum
    LEFT OUTER JOIN Build_File..tbCoExam E ON E.RevenueID = L.RevenueID AND E.ExamID = L.ItemID
    ORDER BY DoctorID, L.TransDate, L.IDNum
END
