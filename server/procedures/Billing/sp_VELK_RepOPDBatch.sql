-- The statements of account of the out-patient visits of a period, in one batch: every
-- charge and credit line of each visit (@Summary 0), or one row per visit with its totals
-- (@Summary 1).
CREATE PROCEDURE sp_VELK_RepOPDBatch
    @StartDate datetime,
    @EndDate datetime,
    @Summary smallint
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the period's visits, through the out-patient line table's index of
    -- visits, gathered first and grouped after.
    SELECT l.IDNum, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Balance
    INTO #BatchLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT o.IDNum FROM Patient_Data..tbOutPatient o
                      WHERE o.DcrDate >= @StartDate AND o.DcrDate < DateAdd(day, 1, @EndDate))
        AND l.PatientType = 'O'
    SELECT o.IDNum, o.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company, o.DcrDate,
        CASE WHEN @Summary = 1 THEN NULL ELSE l.TransDate END AS TransDate,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(l.RefNum, '') END AS RefNum,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(r.ItemName, l.RevenueID) END AS Revenue,
        Sum(l.Debit) AS Charges,
        Sum(l.Credit) AS Credits,
        Sum(l.Balance) AS Balance
    FROM Patient_Data..tbOutPatient o
    JOIN #BatchLines l ON l.IDNum = o.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = o.AccountNum
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE o.DcrDate >= @StartDate AND o.DcrDate < DateAdd(day, 1, @EndDate)
    GROUP BY o.IDNum, o.HospNum, m.LastName, m.FirstName, m.MiddleName, c.Company, o.DcrDate,
        CASE WHEN @Summary = 1 THEN NULL ELSE l.LineID END,
        CASE WHEN @Summary = 1 THEN NULL ELSE l.TransDate END,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(l.RefNum, '') END,
        CASE WHEN @Summary = 1 THEN '' ELSE IsNull(r.ItemName, l.RevenueID) END
    ORDER BY 4, 3, 1, 6
END
