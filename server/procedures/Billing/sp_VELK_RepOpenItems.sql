-- The open items of a paying account: each of its receivables of the patient type ("I",
-- "O"; any other both) that has something to pay, with the interest and the attorney's fee
-- on the balance at the given rates (fractions: 0.12 for 12%) and the total due.
CREATE PROCEDURE sp_VELK_RepOpenItems
    @AccountCode varchar(20),
    @PatientType varchar(1),
    @Rate float,
    @AttyFee float
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.DcrDate, b.Balance,
        Round(b.Balance * IsNull(@Rate, 0), 2) AS Interest,
        Round(b.Balance * IsNull(@AttyFee, 0), 2) AS AttorneysFee,
        b.Balance + Round(b.Balance * IsNull(@Rate, 0), 2) + Round(b.Balance * IsNull(@AttyFee, 0), 2) AS TotalDue
    FROM tbVelkMaster v
    INNER JOIN vwVelkAccountBalances b ON b.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE v.AccountNum = LTrim(RTrim(IsNull(@AccountCode, '')))
        AND b.Balance <> 0
        AND (@PatientType NOT IN ('I', 'O') OR v.PatientType = @PatientType)
    ORDER BY v.DcrDate, v.IDNum
END
