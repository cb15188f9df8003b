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
-- them, parts of the bill's charges (what the partition window shows and stores again), as the
-- share rule reads the row whatever form it was stored in (sp_VELK_FillSharePlaces). The
-- primary account's, which has the rest, are NULL, as are those of a bill never partitioned.
--   What each account paid is not worked out here: only the refund voucher and the change
-- sentence read it, from sp_VELK_LoadAccountsPaid.
CREATE PROCEDURE sp_VELK_LoadMultipleCompanies_Ver2
    @IDNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #Shares (Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)
    EXEC sp_VELK_FillAccountShares @IDNum
    -- Each further account's share as stored is what the share rule gave it less its own money
    -- (the lines in its name that are an account's money), which the rule added to it.
    CREATE TABLE #OwnLines (AccountNum varchar(20), Hosp money, Fee money)
    IF EXISTS (SELECT 1 FROM #Shares WHERE IsPrimary = 0)
        INSERT INTO #OwnLines (AccountNum, Hosp, Fee)
        SELECT f.AccountNum, Sum(p.HospitalAmount), Sum(p.FeeAmount)
        FROM (SELECT AccountNum, HospitalAmount, FeeAmount FROM vwVelkInPatientLines WHERE IDNum = @IDNum AND OfAccount = 1
              UNION ALL
              SELECT AccountNum, HospitalAmount, FeeAmount FROM vwVelkOutPatientLines WHERE IDNum = @IDNum AND OfAccount = 1) p
        JOIN #Shares f ON f.IsPrimary = 0 AND f.AccountNum = p.AccountNum
        GROUP BY f.AccountNum
    SELECT a.IsPrimary, a.AccountNum, a.HospBill + a.ProfFee AS Amount, IsNull(c.Company, 'PERSONAL') AS Company,
        dbo.fnGetInvoiceNum(@IDNum, a.AccountNum) AS Invoice,
        a.HospBill, a.ProfFee,
        CASE WHEN a.IsPrimary = 0 THEN a.HospBill - IsNull(o.Hosp, 0) END AS ShareHospBill,
        CASE WHEN a.IsPrimary = 0 THEN a.ProfFee - IsNull(o.Fee, 0) END AS ShareProfFee
    FROM #Shares a
    LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum
    LEFT JOIN #OwnLines o ON o.AccountNum = a.AccountNum
    WHERE IsNull(a.AccountNum, '') <> ''
    ORDER BY a.Slot
    DROP TABLE #OwnLines
END
