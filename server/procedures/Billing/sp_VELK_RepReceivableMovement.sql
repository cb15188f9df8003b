-- The receivable movement of one paying account: its admissions and visits discharged from
-- @StartDate to the end of @EndDate's day, with the lines posted up to then. The movement
-- code chooses the admissions and whether the doctors' fee lines count:
--   "1" unpaid bills (a balance above zero), "2" all with a balance, "3" overpayments (a
--   balance below zero), each with the fee lines; "4", "5" and "6" the same without them;
--   "7" the underpayments: the admissions with a PHIC line (revenue "MC") that still owe.
--   @Level 1: one row per admission; 0: one row per line of those admissions.
-- Of a bill partitioned among several accounts, the account's lines are its share of the
-- charges and the credits in its name (sp_VELK_FillAccountLines), its balance what it owes.
CREATE PROCEDURE sp_VELK_RepReceivableMovement
    @AccountNum varchar(20),
    @StartDate datetime,
    @EndDate datetime,
    @MovementCode varchar(1),
    @Level smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @DayAfter datetime
    SET @DayAfter = DateAdd(day, 1, Convert(datetime, convert(varchar(10), @EndDate, 101)))
    -- The account's admissions of the period first (those it pays and those it shares in a
    -- partition); then only their lines posted by the end, through each line table's index
    -- of admissions, gathered once: each admission's balance and the rows printed are both
    -- read from them.
    SELECT v.IDNum, v.DcrDate,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName
    INTO #MoveAdmissions
    FROM tbVelkMaster v
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @AccountNum)
      AND v.DcrDate >= @StartDate AND v.DcrDate < @DayAfter
    SELECT l.IDNum, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Balance AS Net, l.AccountNum,
        l.HospitalCharge, l.FeeCharge, l.HospitalAmount, l.Side, l.PatientType, l.OfAccount
    INTO #AccountSourceLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #MoveAdmissions) AND l.TransDate < @DayAfter
    CREATE TABLE #LedgerLines (IDNum varchar(10), AccountNum varchar(20), LineID int, TransDate datetime, RefNum varchar(20),
        RevenueID varchar(10), Debit money, Credit money, Net money, HospitalCharge money, FeeCharge money, HospitalAmount money,
        Side varchar(1))
    EXEC sp_VELK_FillAccountLines @DayAfter
    DELETE FROM #LedgerLines WHERE AccountNum <> @AccountNum
    SELECT a.IDNum, a.PatientName, a.DcrDate,
        CASE WHEN @Level = 0 THEN l.TransDate ELSE NULL END AS TransDate,
        CASE WHEN @Level = 0 THEN IsNull(l.RefNum, '') ELSE '' END AS RefNum,
        CASE WHEN @Level = 0 THEN IsNull(r.ItemName, IsNull(l.RevenueID, '')) ELSE '' END AS Description,
        Sum(l.HospitalCharge) AS HospitalBill,
        Sum(l.FeeCharge) AS ProfFee,
        Sum(l.Credit) AS Credits,
        Sum(l.Net) AS Balance
    FROM (
        SELECT v.IDNum, v.DcrDate, b.Balance, v.PatientName
        FROM #MoveAdmissions v
        JOIN (
            SELECT x.IDNum, Sum(CASE WHEN @MovementCode IN ('1', '2', '3', '7') THEN x.Net ELSE x.HospitalAmount END) AS Balance,
                Sum(CASE WHEN x.RevenueID = 'MC' THEN 1 ELSE 0 END) AS PhicLines
            FROM #LedgerLines x
            GROUP BY x.IDNum
        ) b ON b.IDNum = v.IDNum
        WHERE (@MovementCode IN ('1', '4') AND b.Balance > 0)
               OR (@MovementCode IN ('2', '5') AND b.Balance <> 0)
               OR (@MovementCode IN ('3', '6') AND b.Balance < 0)
               OR (@MovementCode = '7' AND b.Balance > 0 AND b.PhicLines > 0)
    ) a
    JOIN #LedgerLines l ON l.IDNum = a.IDNum
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    WHERE @MovementCode IN ('1', '2', '3', '7') OR l.Side = 'H'
    GROUP BY a.IDNum, a.PatientName, a.DcrDate,
        CASE WHEN @Level = 0 THEN l.TransDate ELSE NULL END,
        CASE WHEN @Level = 0 THEN IsNull(l.RefNum, '') ELSE '' END,
        CASE WHEN @Level = 0 THEN IsNull(r.ItemName, IsNull(l.RevenueID, '')) ELSE '' END
    ORDER BY a.DcrDate, a.IDNum, TransDate, RefNum
END
