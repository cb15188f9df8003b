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
--   Paid, asked for with @WithPaid = 1 (the refund voucher and the sentence told after a change
-- of the bill's account read it; NULL otherwise, so that the ledger and the allocation pay
-- nothing for it), is what the account paid on the bill, less the refunds given back to it (its
-- payments, the taxes withheld from them, the deposits it applied), by whose the share rule
-- finds each line: the most that can be refunded to it. A credit beyond it came from a
-- deduction, a discount, a return or an adjustment, which lower the bill but are no one's money.
CREATE PROCEDURE sp_VELK_LoadMultipleCompanies_Ver2
    @IDNum varchar(10),
    @WithPaid int = 0
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #Shares (Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillAccountShares @IDNum
    -- The shares alone, as the ledger and the allocation read them: no work table is made for
    -- them (one made at each call would have the statements prepared anew each time).
    IF IsNull(@WithPaid, 0) <> 1
    BEGIN
        SELECT a.IsPrimary, a.AccountNum, a.HospBill + a.ProfFee AS Amount, IsNull(c.Company, 'PERSONAL') AS Company,
            dbo.fnGetInvoiceNum(@IDNum, a.AccountNum) AS Invoice,
            a.HospBill, a.ProfFee,
            CASE a.Slot WHEN 1 THEN IsNull(m.HospBill1, CASE WHEN m.ProfFee1 IS NULL THEN m.Account1Amount END)
                        WHEN 2 THEN IsNull(m.HospBill2, CASE WHEN m.ProfFee2 IS NULL THEN m.Account2Amount END)
                        WHEN 3 THEN IsNull(m.HospBill3, CASE WHEN m.ProfFee3 IS NULL THEN m.Account3Amount END)
                        WHEN 4 THEN IsNull(m.HospBill4, CASE WHEN m.ProfFee4 IS NULL THEN m.Account4Amount END)
                        WHEN 5 THEN IsNull(m.HospBill5, CASE WHEN m.ProfFee5 IS NULL THEN m.Account5Amount END) END AS ShareHospBill,
            CASE a.Slot WHEN 1 THEN m.ProfFee1 WHEN 2 THEN m.ProfFee2 WHEN 3 THEN m.ProfFee3 WHEN 4 THEN m.ProfFee4
                        WHEN 5 THEN m.ProfFee5 END AS ShareProfFee,
            Cast(NULL AS money) AS Paid
        FROM #Shares a
        LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
        LEFT JOIN tbVelkMultipleCompanyMaster m ON m.IDNum = @IDNum
        WHERE IsNull(a.AccountNum, '') <> ''
        ORDER BY a.Slot
        RETURN
    END
    -- A line names its payer when that is a further account of the bill; every other line is
    -- the primary account's, as the share rule has it.
    DECLARE @Primary varchar(20)
    SELECT @Primary = AccountNum FROM #Shares WHERE IsPrimary = 1
    CREATE TABLE #PaidBy (AccountNum varchar(20), Paid money)
    INSERT INTO #PaidBy (AccountNum, Paid)
    SELECT IsNull(f.AccountNum, @Primary), -Sum(p.Amount)
    FROM (SELECT AccountNum, HospitalAmount + FeeAmount AS Amount FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND Paid = 1
          UNION ALL
          SELECT AccountNum, HospitalAmount + FeeAmount FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND Paid = 1) p
    LEFT JOIN #Shares f ON f.IsPrimary = 0 AND f.AccountNum = p.AccountNum
    GROUP BY IsNull(f.AccountNum, @Primary)
    SELECT a.IsPrimary, a.AccountNum, a.HospBill + a.ProfFee AS Amount, IsNull(c.Company, 'PERSONAL') AS Company,
        dbo.fnGetInvoiceNum(@IDNum, a.AccountNum) AS Invoice,
        a.HospBill, a.ProfFee,
        CASE a.Slot WHEN 1 THEN IsNull(m.HospBill1, CASE WHEN m.ProfFee1 IS NULL THEN m.Account1Amount END)
                    WHEN 2 THEN IsNull(m.HospBill2, CASE WHEN m.ProfFee2 IS NULL THEN m.Account2Amount END)
                    WHEN 3 THEN IsNull(m.HospBill3, CASE WHEN m.ProfFee3 IS NULL THEN m.Account3Amount END)
                    WHEN 4 THEN IsNull(m.HospBill4, CASE WHEN m.ProfFee4 IS NULL THEN m.Account4Amount END)
                    WHEN 5 THEN IsNull(m.HospBill5, CASE WHEN m.ProfFee5 IS NULL THEN m.Account5Amount END) END AS ShareHospBill,
        CASE a.Slot WHEN 1 THEN m.ProfFee1 WHEN 2 THEN m.ProfFee2 WHEN 3 THEN m.ProfFee3 WHEN 4 THEN m.ProfFee4
                    WHEN 5 THEN m.ProfFee5 END AS ShareProfFee,
        IsNull(pd.Paid, 0) AS Paid
    FROM #Shares a
    LEFT JOIN #PaidBy pd ON pd.AccountNum = a.AccountNum
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN tbVelkMultipleCompanyMaster m ON m.IDNum = @IDNum
    WHERE IsNull(a.AccountNum, '') <> ''
    ORDER BY a.Slot
    DROP TABLE #PaidBy
END
