-- The open items of a paying account: each of its receivables of the patient type ("I",
-- "O"; any other both) that has something to pay, with the interest and the attorney's fee
-- on the balance at the given rates (fractions: 0.12 for 12%) and the total due.
-- The balance of a bill is the account's own part of it (sp_VELK_FillPayerFigures): a bill
-- partitioned among several accounts is an open item of each with that account's share.
CREATE PROCEDURE sp_VELK_RepOpenItems
    @AccountCode varchar(20),
    @PatientType varchar(1),
    @Rate float,
    @AttyFee float
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Account varchar(20)
    SET @Account = LTrim(RTrim(IsNull(@AccountCode, '')))
    -- The admissions the account pays, whole or in part; then each account's figures.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money,
        ProfFee money, Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT v.IDNum FROM tbVelkMaster v
    WHERE v.IDNum IN (SELECT b.IDNum FROM vwVelkBillPayers b WHERE b.AccountNum = @Account)
        AND (@PatientType NOT IN ('I', 'O') OR v.PatientType = @PatientType)
    EXEC sp_VELK_FillPayerFigures
    SELECT v.IDNum, v.HospNum,
        CASE WHEN v.PatientType = 'O' THEN 'OUT-PATIENT' ELSE 'IN-PATIENT' END AS PatientType,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        v.DcrDate, b.Balance,
        Round(b.Balance * IsNull(@Rate, 0), 2) AS Interest,
        Round(b.Balance * IsNull(@AttyFee, 0), 2) AS AttorneysFee,
        b.Balance + Round(b.Balance * IsNull(@Rate, 0), 2) + Round(b.Balance * IsNull(@AttyFee, 0), 2) AS TotalDue
    FROM #PayerFigures b
    INNER JOIN tbVelkMaster v ON v.IDNum = b.IDNum
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
    WHERE b.AccountNum = @Account AND b.Balance <> 0
    ORDER BY v.DcrDate, v.IDNum
    DROP TABLE #PayerFigures
    DROP TABLE #ShareAdmissions
END
