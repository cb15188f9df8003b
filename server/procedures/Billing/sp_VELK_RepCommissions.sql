-- The doctors' commissions paid by the runs of one revenue centre made in a period: one
-- row per doctor and examination line of each run.
CREATE PROCEDURE sp_VELK_RepCommissions
    @StartDate datetime,
    @EndDate datetime,
    @RevenueID varchar(5)
AS
BEGIN
    SET NOCOUNT ON
    SELECT p.DoctorID,
        IsNull(d.LastName, '') + ', ' + IsNull(d.FirstName, '') + ' ' + IsNull(d.MiddleName, '') AS DoctorName,
        k.CommissionNum, k.RunDate, IsNull(p.IDNum, '') AS IDNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(p.ItemID, '') AS ItemID, IsNull(p.Amount, 0) AS Amount, IsNull(p.Commission, 0) AS Commission
    FROM tbVelkCommission k
    JOIN tbVelkCommissionPaid p ON p.CommissionNum = k.CommissionNum
    LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = p.DoctorID
    LEFT JOIN tbVelkMaster v ON v.IDNum = p.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE k.RevenueID = @RevenueID AND k.RunDate >= @StartDate AND k.RunDate < DateAdd(day, 1, @EndDate)
    ORDER BY 2, 1, 3, 5
END
