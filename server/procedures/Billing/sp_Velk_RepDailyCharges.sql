-- The charges posted in a period on admissions ("I") and out-patient visits ("O"): the
-- hospital's charges with their corrections and the doctors' fees (vwVelkLedgerLines), no
-- payment, discount or other credit. @PatientType "I" or "O" keeps one kind, any other letter
-- both. An account code keeps that account's lines ("PERSONAL": those of accounts without a
-- row in the accounts file, the patients' own), a business-class code the
-- lines of that class's accounts; @HMOOnly 1 keeps the HMO accounts. @Layout "D" lists the
-- lines; "S" gives one row per account, patient and revenue code with their sum.
CREATE PROCEDURE sp_Velk_RepDailyCharges
    @AccountCode varchar(20),
    @ClassCode varchar(20),
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1),
    @Layout varchar(1),
    @HMOOnly smallint
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    DECLARE @Class varchar(20)
    DECLARE @After datetime
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    SET @Class = LTrim(RTrim(IsNull(@ClassCode, '')))
    SET @After = DateAdd(day, 1, @EndDate)

    SELECT l.PatientType, l.TransDate, l.IDNum, IsNull(l.RefNum, '') AS RefNum, IsNull(l.RevenueID, '') AS RevenueID,
           IsNull(rc.ItemName, IsNull(l.RevenueID, '')) AS Revenue, IsNull(l.Amount, 0) AS Amount,
           IsNull(c.AccountNum, v.PayingAccount) AS AccountNum,
           IsNull(c.Company, 'PERSONAL') AS Company,
           IsNull(c.BusinessClassID, '') AS ClassCode,
           IsNull(bc.BusinessClass, 'NO BUSINESS CLASS') AS BusinessClass,
           IsNull(c.Class, '') AS AccountClass,
           LTrim(RTrim(IsNull(m.LastName, ''))) + ', ' + LTrim(RTrim(IsNull(m.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(m.MiddleName, ''))) AS PatientName
    INTO #Lines
    FROM vwVelkLedgerLines l
    LEFT JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = CASE WHEN IsNull(l.AccountNum, '') = '' THEN v.PayingAccount ELSE l.AccountNum END
    LEFT JOIN Build_File..tbCoBusinessClass bc ON bc.Code = c.BusinessClassID
    LEFT JOIN Build_File..tbCoRevenueCode rc ON rc.RevenueID = l.RevenueID
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(l.HospNum, v.HospNum)
    WHERE l.LineKind IN ('CHARGE', 'FEE') AND l.TransDate >= @StartDate AND l.TransDate < @After
      AND (@PatientType NOT IN ('I', 'O') OR l.PatientType = @PatientType)

    DELETE FROM #Lines
    WHERE (@Account <> '' AND AccountNum <> @Account AND NOT (@Account = 'PERSONAL' AND Company = 'PERSONAL'))
       OR (@Class <> '' AND ClassCode <> @Class)
       OR (@HMOOnly = 1 AND AccountClass <> 'H')

    IF @Layout = 'S'
    BEGIN
        SELECT AccountNum, Company, ClassCode, BusinessClass, PatientType, IDNum, PatientName, RevenueID, Revenue,
               Min(TransDate) AS TransDate, Sum(Amount) AS Amount
        FROM #Lines
        GROUP BY AccountNum, Company, ClassCode, BusinessClass, PatientType, IDNum, PatientName, RevenueID, Revenue
        ORDER BY BusinessClass, Company, PatientName, IDNum, RevenueID
        DROP TABLE #Lines
        RETURN
    END

    SELECT * FROM #Lines ORDER BY BusinessClass, Company, TransDate, PatientName, IDNum, RevenueID
    DROP TABLE #Lines
END
