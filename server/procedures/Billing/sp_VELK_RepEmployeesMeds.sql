-- The medicines (pharmacy lines, credits subtracted) charged to the admissions and visits
-- of the medicine-benefit accounts (class "S"). @Kind 0: one row per account; 1: one row
-- per admission of the account @AccountNum discharged in the year @Year; 2: one row per
-- month of discharge.
CREATE PROCEDURE sp_VELK_RepEmployeesMeds
    @Kind smallint,
    @AccountNum varchar(20),
    @Year varchar(4)
AS
BEGIN
    SET NOCOUNT ON
    SELECT c.AccountNum, IsNull(c.Company, '') AS Company, v.IDNum,
        LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName,
        v.DcrDate,
        CASE WHEN IsNull(l.DrCr, '') = 'C' THEN -IsNull(l.Amount, 0) ELSE IsNull(l.Amount, 0) END AS Amount
    INTO #Meds
    FROM (SELECT IDNum, DrCr, Amount FROM tbBillDailyBill WHERE RevenueID = 'PH'
          UNION ALL SELECT IDNum, DrCr, Amount FROM tbBillOPDailyOut WHERE RevenueID = 'PH') l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE c.Class = 'S'

    IF @Kind = 0
        SELECT AccountNum, Company, Count(DISTINCT IDNum) AS Patients, Sum(Amount) AS Amount
        FROM #Meds GROUP BY AccountNum, Company ORDER BY Company, AccountNum
    ELSE IF @Kind = 1
        SELECT IDNum, PatientName, DcrDate, Sum(Amount) AS Amount
        FROM #Meds
        WHERE AccountNum = LTrim(RTrim(IsNull(@AccountNum, ''))) AND Year(DcrDate) = Convert(int, @Year)
        GROUP BY IDNum, PatientName, DcrDate ORDER BY PatientName, IDNum
    ELSE
        SELECT Year(DcrDate) AS DischargeYear, Month(DcrDate) AS DischargeMonth, Count(DISTINCT IDNum) AS Patients, Sum(Amount) AS Amount
        FROM #Meds WHERE DcrDate IS NOT NULL
        GROUP BY Year(DcrDate), Month(DcrDate) ORDER BY Year(DcrDate), Month(DcrDate)
    DROP TABLE #Meds
END
