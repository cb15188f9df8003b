-- The receivable entries of one admission or visit: every charge, payment and credit line
-- with its revenue code, headed as vwVelkHeadedLines says (the patient's own payment as a
-- payment, not a company's), in the order they were posted.
CREATE PROCEDURE sp_VELK_RepListOfAREntries
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    SELECT v.IDNum, v.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        IsNull(c.Company, 'PERSONAL') AS Company,
        l.TransDate, l.RefNum, l.RevenueID, l.Heading AS Revenue,
        l.Debit AS Debit,
        l.Credit AS Credit,
        l.Balance AS Net
    FROM vwVelkHeadedLines l
    LEFT JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = v.PayingAccount
    WHERE l.IDNum = @IDNum AND l.Side <> ''
    ORDER BY l.TransDate, l.LineID
END
