-- The aging of the receivables of one business class summed per paying account (one
-- account when @AccountNum is given), with the buckets of sp_VELK_RepAgingSpecification.
CREATE PROCEDURE sp_VELK_RepAgingSpecificationSummary
    @BusinessClass varchar(10),
    @StartDate datetime,
    @EndDate datetime,
    @PatientType varchar(1),
    @AccountNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    -- Only the lines of the period's admissions of the class's accounts, through each line
    -- table's index of admissions, gathered first and summed after (a sum per admission
    -- would read the ledger's lines once for each admission).
    SELECT l.IDNum, l.Balance
    INTO #SpecificationLines
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT v.IDNum FROM tbVelkMaster v
                      JOIN Build_File..tbCoCompany c ON c.AccountNum = v.AccountNum
                      WHERE c.BusinessClassID = @BusinessClass AND v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate
                        AND (IsNull(@AccountNum, '') = '' OR v.AccountNum = @AccountNum))
      AND l.TransDate <= @EndDate
    SELECT c.AccountNum, c.Company, IsNull(k.BusinessClass, c.BusinessClassID) AS BusinessClass,
        Count(*) AS Accounts,
        Sum(CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END) AS Current30,
        Sum(CASE WHEN a.Days > 30 AND a.Days <= 60 THEN a.Balance ELSE 0 END) AS Days60,
        Sum(CASE WHEN a.Days > 60 AND a.Days <= 90 THEN a.Balance ELSE 0 END) AS Days90,
        Sum(CASE WHEN a.Days > 90 AND a.Days <= 120 THEN a.Balance ELSE 0 END) AS Days120,
        Sum(CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END) AS Over120,
        Sum(a.Balance) AS Balance
    FROM (
        SELECT v.IDNum, v.AccountNum,
            DateDiff(day, v.DcrDate, @EndDate) AS Days,
            IsNull(b.Balance, 0) AS Balance
        FROM tbVelkMaster v
        LEFT JOIN (SELECT IDNum, Sum(Balance) AS Balance FROM #SpecificationLines GROUP BY IDNum) b ON b.IDNum = v.IDNum
        WHERE v.DcrDate >= @StartDate AND v.DcrDate <= @EndDate
          AND (@PatientType = '3' OR (@PatientType = '1' AND v.PatientType = 'I') OR (@PatientType = '2' AND v.PatientType = 'O'))
    ) a
    JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN Build_File..tbCoBusinessClass k ON k.Code = c.BusinessClassID
    WHERE c.BusinessClassID = @BusinessClass AND a.Balance <> 0
      AND (IsNull(@AccountNum, '') = '' OR c.AccountNum = @AccountNum)
    GROUP BY c.AccountNum, c.Company, IsNull(k.BusinessClass, c.BusinessClassID)
    ORDER BY c.Company, c.AccountNum
END
