-- Fills the caller's #LedgerLines (IDNum, AccountNum, LineID, TransDate, RefNum, RevenueID,
-- Debit, Credit, Net, HospitalCharge, FeeCharge, HospitalAmount, Side) with the caller's
-- #AccountSourceLines (the same columns, Net as Balance, the AccountNum named on the line, its
-- PatientType and OfAccount), each under the paying account whose ledger shows it, for the
-- readers that print an account's lines (the account's ledger, the subsidiary ledger, the
-- receivable movement):
--   a bill never partitioned: every line, under the bill's paying account (the patient's own
-- account number where the bill names none: its PayingAccount);
--   a partitioned bill is no one account's alone: each of its accounts (the patient's own
-- part under the patient's own account number) is shown the lines that are its own money on
-- the bill (payments, other credits, refunds: whose each is, the share rule says) and, in
-- place of the bill's charge lines, its part of the charges as of @DayAfter, one line for the
-- hospital bill and one for the doctors' fees (RevenueID "MD"), headed "SHARE" and dated
-- with the bill's last charge among the source lines. So each account's lines come to what
-- it owes.
CREATE PROCEDURE sp_VELK_FillAccountLines
    @DayAfter datetime
AS
BEGIN
    SET NOCOUNT ON
    -- The partitioned bills among the lines.
    CREATE TABLE #ShareAdmissions (IDNum varchar(10) PRIMARY KEY)
    INSERT INTO #ShareAdmissions (IDNum)
    SELECT p.IDNum FROM tbVelkMultipleCompanyMaster p
    WHERE p.IDNum IN (SELECT IDNum FROM #AccountSourceLines)

    -- The bills never partitioned: every line, under the bill's paying account.
    INSERT INTO #LedgerLines (IDNum, AccountNum, LineID, TransDate, RefNum, RevenueID, Debit, Credit, Net, HospitalCharge,
        FeeCharge, HospitalAmount, Side)
    SELECT l.IDNum, v.PayingAccount, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Net,
        l.HospitalCharge, l.FeeCharge, l.HospitalAmount, l.Side
    FROM #AccountSourceLines l
    JOIN tbVelkMaster v ON v.IDNum = l.IDNum
    WHERE l.IDNum NOT IN (SELECT IDNum FROM #ShareAdmissions)

    IF EXISTS (SELECT 1 FROM #ShareAdmissions)
    BEGIN
        -- Their lines up to the day, for the rule: each account's part, and whose each
        -- line's money is.
        CREATE TABLE #ShareLines (PatientType varchar(1), LineID int, IDNum varchar(10), AccountNum varchar(20), OfAccount int, IsPaid int,
            HospitalAmount money, FeeAmount money, OwnerSlot int)
        INSERT INTO #ShareLines (PatientType, LineID, IDNum, AccountNum, OfAccount, IsPaid, HospitalAmount, FeeAmount)
        SELECT l.PatientType, l.LineID, l.IDNum, l.AccountNum, l.OfAccount, l.Paid, l.HospitalAmount, l.FeeAmount
        FROM vwVelkLedgerLines l
        WHERE l.IDNum IN (SELECT IDNum FROM #ShareAdmissions) AND l.TransDate < @DayAfter AND l.Side <> ''
        CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money,
            ProfFee money)
        EXEC sp_VELK_FillAdmissionSharesOfLines

        -- Each account's own money, under it.
        INSERT INTO #LedgerLines (IDNum, AccountNum, LineID, TransDate, RefNum, RevenueID, Debit, Credit, Net, HospitalCharge,
            FeeCharge, HospitalAmount, Side)
        SELECT l.IDNum, s.AccountNum, l.LineID, l.TransDate, l.RefNum, l.RevenueID, l.Debit, l.Credit, l.Net, 0, 0,
            l.HospitalAmount, l.Side
        FROM #AccountSourceLines l
        JOIN #ShareLines o ON o.IDNum = l.IDNum AND o.PatientType = l.PatientType AND o.LineID = l.LineID
        JOIN #AdmissionShares s ON s.IDNum = o.IDNum AND s.Slot = IsNull(o.OwnerSlot, 0)
        WHERE l.OfAccount = 1

        -- Each account's part of the charges (what it owes less its own money), dated with the
        -- bill's last charge.
        CREATE TABLE #ChargeParts (IDNum varchar(10), AccountNum varchar(20), TransDate datetime, Hosp money, Fee money)
        INSERT INTO #ChargeParts (IDNum, AccountNum, TransDate, Hosp, Fee)
        SELECT s.IDNum, s.AccountNum, d.TransDate, s.HospBill - IsNull(o.Hosp, 0), s.ProfFee - IsNull(o.Fee, 0)
        FROM #AdmissionShares s
        JOIN (SELECT IDNum, Max(TransDate) AS TransDate FROM #AccountSourceLines
              WHERE Debit <> 0 AND OfAccount = 0 AND IDNum IN (SELECT IDNum FROM #ShareAdmissions)
              GROUP BY IDNum) d ON d.IDNum = s.IDNum
        LEFT JOIN (SELECT IDNum, IsNull(OwnerSlot, 0) AS Slot, Sum(HospitalAmount) AS Hosp, Sum(FeeAmount) AS Fee
                   FROM #ShareLines WHERE OfAccount = 1 GROUP BY IDNum, IsNull(OwnerSlot, 0)) o
            ON o.IDNum = s.IDNum AND o.Slot = s.Slot
        INSERT INTO #LedgerLines (IDNum, AccountNum, LineID, TransDate, RefNum, RevenueID, Debit, Credit, Net, HospitalCharge,
            FeeCharge, HospitalAmount, Side)
        SELECT IDNum, AccountNum, 0, TransDate, 'SHARE', '', Hosp, 0, Hosp, Hosp, 0, Hosp, 'H'
        FROM #ChargeParts WHERE Hosp <> 0
        INSERT INTO #LedgerLines (IDNum, AccountNum, LineID, TransDate, RefNum, RevenueID, Debit, Credit, Net, HospitalCharge,
            FeeCharge, HospitalAmount, Side)
        SELECT IDNum, AccountNum, 0, TransDate, 'SHARE', 'MD', Fee, 0, Fee, 0, Fee, 0, 'F'
        FROM #ChargeParts WHERE Fee <> 0
        DROP TABLE #ChargeParts
        DROP TABLE #AdmissionShares
        DROP TABLE #ShareLines
    END
    DROP TABLE #ShareAdmissions
END
