-- Fills the caller's #AccountBalances (IDNum, HospitalBill, ProfFee, Payments, Adjustments,
-- Balance) with the figures of each admission or visit listed in the caller's #Accounts
-- (IDNum) that has lines (vwVelkLedgerLines): hospital bill, doctors' fees,
-- payments, other credits and what is left of all of it. Only the lines of the listed
-- admissions are read, each admission's through the line tables' index of admissions: they
-- are gathered first and grouped after, so that a report on one account or a short period
-- costs what its own lines cost, not what the hospital's ledger does.
CREATE PROCEDURE sp_VELK_FillAccountBalances
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #AccountLines (IDNum varchar(10), HospitalCharge money, FeeCharge money, HospitalPayment money,
        FeePayment money, HospitalCredit money, FeeCredit money, Balance money)
    INSERT INTO #AccountLines (IDNum, HospitalCharge, FeeCharge, HospitalPayment, FeePayment, HospitalCredit, FeeCredit, Balance)
    SELECT l.IDNum, l.HospitalCharge, l.FeeCharge, l.HospitalPayment, l.FeePayment, l.HospitalCredit, l.FeeCredit, l.Balance
    FROM vwVelkLedgerLines l
    WHERE l.IDNum IN (SELECT IDNum FROM #Accounts)
    INSERT INTO #AccountBalances (IDNum, HospitalBill, ProfFee, Payments, Adjustments, Balance)
    SELECT IDNum, Sum(HospitalCharge), Sum(FeeCharge), Sum(HospitalPayment + FeePayment), Sum(HospitalCredit + FeeCredit), Sum(Balance)
    FROM #AccountLines
    GROUP BY IDNum
    DROP TABLE #AccountLines
END
