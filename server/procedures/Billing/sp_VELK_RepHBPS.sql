-- The hospital bill processing sheet of an admission or visit: its charges summed by
-- revenue code, then what was deducted (the medicare share, the payments and other credits
-- of the bill and the fees, vwVelkLedgerLines) as negative amounts, so that the sheet's total
-- is what is left to pay. Each is headed as vwVelkHeadedLines says.
CREATE PROCEDURE sp_VELK_RepHBPS
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT x.IDNum, x.HospNum, x.PatientName, x.Company, x.Section, x.RevenueID, x.Revenue, Sum(x.Amount) AS Amount
    FROM (
        SELECT l.IDNum, IsNull(m.HospNum, '') AS HospNum,
            IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
            IsNull(c.Company, 'PERSONAL') AS Company,
            IsNull(l.RevenueID, '') AS RevenueID, IsNull(l.Heading, '') AS Revenue,
            l.Balance AS Amount, l.IsCredit,
            CASE WHEN l.IsCredit = 1 THEN 'LESS' ELSE 'CHARGES' END AS Section
        FROM vwVelkHeadedLines l
        LEFT JOIN tbVelkMaster v ON v.IDNum = l.IDNum
        LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = IsNull(v.HospNum, l.HospNum)
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
        WHERE l.IDNum = @IDNum AND l.Side <> ''
    ) x
    GROUP BY x.IDNum, x.HospNum, x.PatientName, x.Company, x.IsCredit, x.Section, x.RevenueID, x.Revenue
    ORDER BY x.IsCredit, x.RevenueID
END
