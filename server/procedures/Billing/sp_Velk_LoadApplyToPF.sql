-- The discharged admissions and visits of patients whose last name starts with the text
-- given that have a deposit left: the doctors' fee balance (Medical), the deposit balance
-- and the hospital bill.
CREATE PROCEDURE sp_Velk_LoadApplyToPF
    @LastName varchar(50)
AS
BEGIN
    SET NOCOUNT ON
    SELECT x.IDNum, x.HospNum, x.PatientName, x.dcrDate, x.Medical, x.DepositBalance, x.HospBill
    FROM (
        SELECT a.IDNum, a.HospNum,
            LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' +
                LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
            Convert(varchar(10), a.DcrDate, 101) AS dcrDate,
            dbo.fn_VELK_FeeBalance(a.IDNum) AS Medical,
            dbo.fn_VELK_DepositBalance(a.IDNum) AS DepositBalance,
            dbo.fn_VELK_HospitalBill(a.IDNum) AS HospBill,
            a.DcrDate
        FROM (SELECT IDNum, HospNum, DcrDate FROM Patient_Data..tbPatient WHERE DcrDate IS NOT NULL
              UNION ALL SELECT IDNum, HospNum, DcrDate FROM Patient_Data..tbOutPatient WHERE DcrDate IS NOT NULL) a
        JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum
        WHERE m.LastName LIKE IsNull(@LastName, '') + '%'
    ) x
    WHERE x.DepositBalance > 0
    ORDER BY x.PatientName, x.DcrDate
END
