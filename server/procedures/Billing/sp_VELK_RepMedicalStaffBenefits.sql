-- The medical staff's benefits from a revenue centre in a period: the examinations charged
-- within it to admissions and visits, under the patient's attending doctor, with the tenth
-- of each amount that is the doctor's share.
CREATE PROCEDURE sp_VELK_RepMedicalStaffBenefits
    @StartDate datetime,
    @EndDate datetime,
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Revenue varchar(5)
    SET @Revenue = LTrim(RTrim(IsNull(@RevenueID, '')))
    SELECT L.DoctorID,
        LTrim(RTrim(IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, ''))) AS DoctorName,
        L.TransDate, L.IDNum,
        LTrim(RTrim(IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''))) AS PatientName,
        IsNull(L.ItemID, '') AS ItemID, IsNull(e.Description, '') AS Examination,
        IsNull(L.Amount, 0) AS Amount, Round(IsNull(L.Amount, 0) / 10, 2) AS Benefit
    FROM (
        SELECT p.AttendingDr1 AS DoctorID, b.IDNum, b.HospNum, b.RevenueID, b.ItemID, b.TransDate, b.Amount
        FROM tbBillDailyBill b
        JOIN Patient_Data..tbPatient p ON p.IDNum = b.IDNum
        WHERE b.RevenueID = @Revenue AND b.TransDate >= @StartDate AND b.TransDate < DateAdd(day, 1, @EndDate)
            AND IsNull(b.DrCr, '') <> 'C' AND IsNull(p.AttendingDr1, '') <> ''
        UNION ALL
        SELECT q.DoctorID1, o.IDNum, o.HospNum, o.RevenueID, o.ItemID, o.TransDate, o.Amount
        FROM tbBillOPDailyOut o
        JOIN Patient_Data..tbOutPatient q ON q.IDNum = o.IDNum
        WHERE o.RevenueID = @Revenue AND o.TransDate >= @StartDate AND o.TransDate < DateAdd(day, 1, @EndDate)
            AND IsNull(o.DrCr, '') <> 'C' AND IsNull(q.DoctorID1, '') <> ''
    ) L
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = L.DoctorID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = L.HospNum
    LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = L.RevenueID AND e.ExamID = L.ItemID
    ORDER BY 2, 1, 3, 4
END
