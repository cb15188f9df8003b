-- Parts of the bills of the admissions and visits discharged in a period. @Kind 0: the
-- special procedures (charge lines of revenue code "SP") one row per line; 1: the accounts
-- with a medicare (PHIC) share: bill, medicare share, payments and what is left. With
-- @CutOff 1 a line counts by its cut-off date (its posting date when it has none).
CREATE PROCEDURE sp_VELK_RepDischargeShares
    @StartDate datetime,
    @EndDate datetime,
    @Kind smallint,
    @CutOff smallint
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the period's admissions, through each line table's index of
    -- admissions, gathered first and grouped after.
    SELECT l.IDNum, l.LineID, l.TransDate, l.ItemID, l.Debit,
        CASE WHEN l.LineKind = 'MEDICARE' AND l.RevenueID = 'MC' THEN l.Amount ELSE 0 END AS Medicare,
        l.HospitalPayment + l.FeePayment AS Payment, l.Balance
    INTO #ShareLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v WHERE v.DcrDate >= @StartDate AND v.DcrDate < DateAdd(day, 1, @EndDate))
        AND CASE WHEN @CutOff = 1 THEN IsNull(l.CutOffDate, l.TransDate) ELSE l.TransDate END < DateAdd(day, 1, @EndDate)
        AND (@Kind <> 0 OR (l.RevenueID = 'SP' AND l.LineKind = 'CHARGE'))
    SELECT * FROM (
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company, v.DcrDate,
        CASE WHEN @Kind = 0 THEN l.TransDate ELSE NULL END AS TransDate,
        CASE WHEN @Kind = 0 THEN IsNull(l.ItemID, '') ELSE '' END AS ItemID,
        Sum(l.Debit) AS Charges,
        Sum(l.Medicare) AS Medicare,
        Sum(l.Payment) AS Payments,
        Sum(l.Balance) AS Balance
    FROM tbVelkMaster v
    JOIN #ShareLines l ON l.IDNum = v.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    GROUP BY v.IDNum, v.HospNum, v.PatientType, m.LastName, m.FirstName, m.MiddleName, c.Company, v.DcrDate,
        CASE WHEN @Kind = 0 THEN l.LineID ELSE 0 END,
        CASE WHEN @Kind = 0 THEN l.TransDate ELSE NULL END,
        CASE WHEN @Kind = 0 THEN IsNull(l.ItemID, '') ELSE '' END
    ) r
    WHERE @Kind = 0 OR r.Medicare > 0
    ORDER BY r.PatientType, r.PatientName, r.IDNum, r.TransDate
END
