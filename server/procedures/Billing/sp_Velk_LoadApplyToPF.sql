-- The discharged admissions and visits of patients whose last name starts with the text
-- given that have a deposit left: the doctors' fee balance (Medical, the fee charged without
-- a doctor in it: it is owed as any other), the deposit balance and the hospital bill.
CREATE PROCEDURE sp_Velk_LoadApplyToPF
    @LastName varchar(50)
AS
BEGIN
    SET NOCOUNT ON
    -- The patients' admissions and visits first, then their lines read once, grouped by number.
    SELECT a.IDNum, a.HospNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' +
            LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
        a.DcrDate
    INTO #Stays
    FROM (SELECT IDNum, HospNum, DcrDate FROM Patient_Data..tbPatient WHERE DcrDate IS NOT NULL
          UNION ALL SELECT IDNum, HospNum, DcrDate FROM Patient_Data..tbOutPatient WHERE DcrDate IS NOT NULL) a
    JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum
    WHERE m.LastName LIKE IsNull(@LastName, '') + '%'

    -- Their lines are gathered first, through each line table's index of admissions, and
    -- grouped after: grouped in one statement, every line of the hospital would be read.
    SELECT IDNum,
        FeeAmount AS Medical,
        CASE WHEN RevenueID = 'DP' THEN Amount WHEN RevenueID = 'AF' THEN -Amount ELSE 0 END AS Deposit,
        HospitalAmount
    INTO #StayLines
    FROM vwVelkLedgerLines
    WHERE IDNum IN (SELECT IDNum FROM #Stays)

    SELECT s.IDNum, s.HospNum, s.PatientName, Convert(varchar(10), s.DcrDate, 101) AS dcrDate,
        b.Medical, b.DepositBalance, b.HospBill
    FROM #Stays s
    JOIN (SELECT IDNum, Sum(Medical) AS Medical, Sum(Deposit) AS DepositBalance, Sum(HospitalAmount) AS HospBill
          FROM #StayLines
          GROUP BY IDNum) b ON b.IDNum = s.IDNum
    WHERE b.DepositBalance > 0
    ORDER BY s.PatientName, s.DcrDate
    DROP TABLE #StayLines
    DROP TABLE #Stays
END
