-- The lines posted in a period (by their posting date), narrowed to a department (revenue
-- code), a user, a patient type ("I", "O"; "A" both) and a section of the department given
-- by the first letter of its name. Empty texts take every department, user or section.
CREATE PROCEDURE sp_VELK_RepPostedTransactions
    @StartDate datetime,
    @EndDate datetime,
    @RevenueID varchar(5),
    @UserID varchar(20),
    @PatientType varchar(1),
    @Section varchar(1)
AS
BEGIN
    SET NOCOUNT ON
    -- The lines posted in the period, gathered first: read together with their names and
    -- sections, the ledger's lines would all be worked out before any was chosen.
    SELECT l.LineID, l.TransDate, l.IDNum, l.PatientType, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.UserID, l.Balance
    INTO #PostedLines
    FROM vwVelkLedgerLines l
    WHERE l.TransDate >= @StartDate AND l.TransDate < DateAdd(day, 1, @EndDate)
        AND (IsNull(@RevenueID, '') = '' OR l.RevenueID = @RevenueID)
        AND (IsNull(@UserID, '') = '' OR l.UserID = @UserID)
        AND (@PatientType NOT IN ('I', 'O') OR l.PatientType = @PatientType)
    SELECT l.TransDate, l.IDNum,
        CASE WHEN l.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(l.RefNum, '') AS RefNum, IsNull(l.RevenueID, '') AS RevenueID, IsNull(r.ItemName, IsNull(l.RevenueID, '')) AS Department,
        IsNull(l.ItemID, '') AS ItemID, IsNull(l.UserID, '') AS UserID,
        l.Balance AS Amount
    FROM #PostedLines l
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = l.HospNum
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    LEFT JOIN Build_File..tbCoExam e ON e.RevenueID = l.RevenueID AND e.ExamID = l.ItemID
    LEFT JOIN Build_File..tbCoSection s ON s.RevenueID = e.RevenueID AND s.SectionID = e.SectionID
    WHERE (IsNull(@Section, '') = '' OR Left(IsNull(s.Section, ''), 1) = @Section)
    ORDER BY l.TransDate, l.IDNum, l.LineID
END
