-- The receivable admissions and visits discharged in the month of a date, one row each
-- with its paying account, for the count of discharges per company. Personal accounts (no
-- company row, the account being the patient's own number) come together as "PERSONAL" with
-- no account code.
CREATE PROCEDURE sp_VELK_RepDischargesPerCompany
    @AsOf datetime
AS
BEGIN
    SET NOCOUNT ON
    SELECT IsNull(c.AccountNum, '') AS AccountNum, IsNull(c.Company, 'PERSONAL') AS Company, v.IDNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.DcrDate, 1 AS Discharges
    FROM tbVelkMaster v
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE Year(v.DcrDate) = Year(@AsOf) AND Month(v.DcrDate) = Month(@AsOf)
    ORDER BY IsNull(c.Company, 'PERSONAL'), v.DcrDate, v.IDNum
END
