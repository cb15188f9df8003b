-- Fills the caller's #Shares (Slot, IsPrimary, AccountNum, HospBill, ProfFee) with
-- the paying accounts of an admission's or visit's bill and the open share of each, as
-- sp_VELK_LoadMultipleCompanies_Ver2 answers them: the rule of sp_VELK_FillAdmissionShares
-- for the one admission. With @AsOf, only the lines dated before it count: the shares as they
-- stood then.
CREATE PROCEDURE sp_VELK_FillAccountShares
    @IDNum varchar(10),
    @AsOf datetime = NULL
AS
BEGIN
    SET NOCOUNT ON
    -- Without a receivable row or a partition the bill has no paying account: the rule
    -- would give no row, so it is not run.
    IF NOT EXISTS (SELECT 1 FROM tbVelkMaster WHERE IDNum = @IDNum)
       AND NOT EXISTS (SELECT 1 FROM tbVelkMultipleCompanyMaster WHERE IDNum = @IDNum)
        RETURN
    CREATE TABLE #ShareAdmissions (IDNum varchar(10))
    INSERT INTO #ShareAdmissions (IDNum) VALUES (@IDNum)
    CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
        ProfFee money)
    EXEC sp_VELK_FillAdmissionShares @AsOf
    INSERT INTO #Shares (Slot, IsPrimary, AccountNum, HospBill, ProfFee)
    SELECT Slot, IsPrimary, AccountNum, HospBill, ProfFee FROM #AdmissionShares ORDER BY IsPrimary, Slot
    DROP TABLE #AdmissionShares
    DROP TABLE #ShareAdmissions
END
