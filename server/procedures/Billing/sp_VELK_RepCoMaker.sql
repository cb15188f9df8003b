-- The promissory notes a co-maker signed, as maker or as one of the four co-makers, with
-- the patient, the amount promised and what the admission still owes.
CREATE PROCEDURE sp_VELK_RepCoMaker
    @CoMakerCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    -- The co-maker's admissions first; then the figures of their own lines.
    CREATE TABLE #Accounts (IDNum varchar(10))
    CREATE TABLE #AccountBalances (IDNum varchar(10), HospitalBill money, ProfFee money, Payments money, Adjustments money, Balance money)
    INSERT INTO #Accounts (IDNum)
    SELECT IDNum FROM tbVelkPromisory WHERE @CoMakerCode IN (MakerCode, CoMakerCode, CoMaker3, CoMaker4, CoMaker5)
    EXEC sp_VELK_FillAccountBalances
    SELECT p.PnNumber, p.IDNum, p.HospNum,
        IsNull(m.LastName, '') + ', ' + IsNull(m.FirstName, '') + ' ' + IsNull(m.MiddleName, '') AS PatientName,
        CASE WHEN p.MakerCode = @CoMakerCode THEN 'MAKER' ELSE 'CO-MAKER' END AS SignedAs,
        p.PromisoryDate, p.DueDate, p.Amount,
        IsNull(b.HospitalBill + b.ProfFee, 0) - IsNull(b.Payments + b.Adjustments, 0) AS Balance
    FROM tbVelkPromisory p
    LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum
    LEFT JOIN #AccountBalances b ON b.IDNum = p.IDNum
    WHERE @CoMakerCode IN (p.MakerCode, p.CoMakerCode, p.CoMaker3, p.CoMaker4, p.CoMaker5)
    ORDER BY p.PromisoryDate, p.PnNumber
    DROP TABLE #AccountBalances
    DROP TABLE #Accounts
END
