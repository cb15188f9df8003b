-- The paying accounts of an admission's or visit's bill with what each still owes: the
-- primary account first, then accounts 1 to 5, each with its open share, its name
-- ("PERSONAL" for an account without a row in the accounts file, such as the patient's own),
-- the invoice it was billed under (empty when none) and the hospital-bill and
-- professional-fee parts of its share.
--
-- A bill never partitioned has one paying account, the admission's own (the patient's,
-- his hospital number, when it names none), whose share is the whole open balance. A
-- partitioned bill's accounts owe what the share rule gives each (sp_VELK_FillAccountShares):
-- its part of the charges less its own money on the bill; what an account paid beyond its
-- part is its own credit (its share below zero), and the shares together are always the open
-- balance, side by side. No row when the admission has no receivable row.
--   ShareHospBill and ShareProfFee are the further accounts' shares as the partition stores
-- them, parts of the bill's charges (what the partition window shows and stores again); a
-- share stored whole, without its parts, is given on the hospital bill. The primary
-- account's, which has the rest, are NULL, as are those of a bill never partitioned.
CREATE PROCEDURE sp_VELK_LoadMultipleCompanies_Ver2
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #Shares (Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillAccountShares @IDNum
    SELECT a.IsPrimary, a.AccountNum, a.HospBill + a.ProfFee AS Amount, IsNull(c.Company, 'PERSONAL') AS Company,
        dbo.fnGetInvoiceNum(@IDNum, a.AccountNum) AS Invoice,
        a.HospBill, a.ProfFee,
        CASE a.Slot WHEN 1 THEN IsNull(m.HospBill1, CASE WHEN m.ProfFee1 IS NULL THEN m.Account1Amount END)
                    WHEN 2 THEN IsNull(m.HospBill2, CASE WHEN m.ProfFee2 IS NULL THEN m.Account2Amount END)
                    WHEN 3 THEN IsNull(m.HospBill3, CASE WHEN m.ProfFee3 IS NULL THEN m.Account3Amount END)
                    WHEN 4 THEN IsNull(m.HospBill4, CASE WHEN m.ProfFee4 IS NULL THEN m.Account4Amount END)
                    WHEN 5 THEN IsNull(m.HospBill5, CASE WHEN m.ProfFee5 IS NULL THEN m.Account5Amount END) END AS ShareHospBill,
        CASE a.Slot WHEN 1 THEN m.ProfFee1 WHEN 2 THEN m.ProfFee2 WHEN 3 THEN m.ProfFee3 WHEN 4 THEN m.ProfFee4
                    WHEN 5 THEN m.ProfFee5 END AS ShareProfFee
    FROM #Shares a
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN tbVelkMultipleCompanyMaster m ON m.IDNum = @IDNum
    WHERE IsNull(a.AccountNum, '') <> ''
    ORDER BY a.Slot
END
