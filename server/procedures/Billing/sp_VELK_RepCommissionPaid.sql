-- The commissions paid under one commission number: one row per doctor and examination line.
CREATE PROCEDURE sp_VELK_RepCommissionPaid
    @CommissionNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT p.DoctorID,
        LTrim(RTrim(IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, ''))) AS DoctorName,
        IsNull(p.IDNum, '') AS IDNum,
        LTrim(RTrim(IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, ''))) AS PatientName,
        IsNull(p.ItemID, '') AS ItemID, IsNull(e.Description, '') AS Examination,
        IsNull(p.Amount, 0) AS Amount, IsNull(p.Commission, 0) AS Commission
    FROM tbVelkCommission k
    JOIN tbVelkCommissionPaid p ON p.CommissionNum = k.CommissionNum
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = p.DoctorID
    LEFT JOIN Patient_Data..tbPatient ip ON ip.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbOutPatient op ON op.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(ip.HospNum, op.HospNum)
    LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = k.RevenueID AND e.ExamID = p.ItemID
    WHERE k.CommissionNum = LTrim(RTrim(@CommissionNum))
    ORDER BY 2, 1, 3, 5
END
