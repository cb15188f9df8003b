-- Fills the caller's #ShareParts (Part, DoctorID, Owed, Paid) with what one paying account
-- may still be paid on an admission's or visit's bill, part by part, and what one official
-- receipt has paid on each part. Every payment, batch line and adjustment of a paying
-- account is checked by this one rule:
--   "H" the hospital bill: the account's open share of it (sp_VELK_FillAccountShares, the
--       shares the ledger window shows);
--   "F" the doctors' fees: the account's open share of them;
--   "D" one doctor's fee (DoctorID): what the account owes of it, the doctor's fee still
--       owed but never above the account's open share of the fees.
-- An account with no share of the bill owes nothing of it; no part is below zero. Paid is
-- what the receipt's ledger lines on the admission paid on the part (payments only, not
-- the discounts or taxes beside them), 0 without a receipt. A doctor the receipt paid who
-- has no fee left has a "D" row too. The caller must not hold a #Shares of its own.
CREATE PROCEDURE sp_VELK_FillAccountShareParts
    @IDNum varchar(10),
    @AccountNum varchar(20),
    @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @Bill money
    DECLARE @Fees money
    CREATE TABLE #Shares (Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money, Whole money)
    EXEC sp_VELK_FillAccountShares @IDNum
    SELECT @Bill = Sum(HospBill), @Fees = Sum(ProfFee) FROM #Shares WHERE AccountNum = @AccountNum
    DROP TABLE #Shares
    SET @Bill = CASE WHEN IsNull(@Bill, 0) > 0 THEN @Bill ELSE 0 END
    SET @Fees = CASE WHEN IsNull(@Fees, 0) > 0 THEN @Fees ELSE 0 END

    DECLARE @BillPaid money
    DECLARE @FeePaid money
    SELECT @BillPaid = Sum(HospitalPayment), @FeePaid = Sum(FeePayment)
    FROM vwVelkLedgerLines WHERE RefNum = @RefNum AND IDNum = @IDNum AND IsNull(@RefNum, '') <> ''

    INSERT INTO #ShareParts (Part, DoctorID, Owed, Paid) VALUES ('H', '', @Bill, IsNull(@BillPaid, 0))
    INSERT INTO #ShareParts (Part, DoctorID, Owed, Paid) VALUES ('F', '', @Fees, IsNull(@FeePaid, 0))
    -- Each doctor's fee still owed, from the admission's lines, and what the receipt's lines
    -- on the admission paid him.
    INSERT INTO #ShareParts (Part, DoctorID, Owed, Paid)
    SELECT 'D', d.DoctorID,
        CASE WHEN Sum(d.Owed) < 0 THEN 0 WHEN Sum(d.Owed) > @Fees THEN @Fees ELSE Sum(d.Owed) END, Sum(d.Paid)
    FROM (SELECT l.DoctorID, l.FeeAmount AS Owed, 0 AS Paid
          FROM vwVelkLedgerLines l
          WHERE l.IDNum = @IDNum AND l.Side = 'F' AND IsNull(l.DoctorID, '') <> ''
          UNION ALL
          SELECT l.DoctorID, 0, l.FeePayment
          FROM vwVelkLedgerLines l
          WHERE l.RefNum = @RefNum AND l.IDNum = @IDNum AND IsNull(@RefNum, '') <> '' AND l.Side = 'F'
            AND IsNull(l.DoctorID, '') <> '') d
    GROUP BY d.DoctorID
END
