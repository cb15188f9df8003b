-- Billing: what a ledger line is. Every balance, share, report and window reads an
-- account's money through this view, so that the same lines give the same figures
-- everywhere.
--
-- A line is classed by its revenue code and its debit/credit mark, as the table of line kinds
-- by revenue code (tbVelkRevenueKind, below) states them, once for every reader:
--   MIRROR        "AI": the twin of an allocation line; it moves no money.
--   FEE           a doctor's professional fee: code "MD", or a line whose ledger group (the
--                 line's own, or its revenue code's in the revenue file) is the professional
--                 fees' "F", not a credit.
--   FEECREDIT     the same as a credit (a fee taken back, e.g. by salary deduction), and any
--                 other payment-type ("P") line that names a doctor.
--   PAYMENT       money paid on the hospital bill: "PY", "CP", deposits "PP"/"DP" and salary
--                 deductions "SD", as a credit or a payment-type line.
--   FEEPAYMENT    "FP", "SF", "PD" (the doctor's fee payment of the receipt) settling a
--                 doctor's fee (a payment-type or credit line).
--   FEEDISCOUNT   "FD" on a doctor's fee, as above.
--   FEETAX        "66", "WD" withheld from a doctor's fee, as above.
--                 These settle the fee of the doctor the line names; one that names no
--                 doctor settles a fee line that names none (a fee may be charged without its
--                 doctor), and still stands on the fees' side.
--   TAX           "WT" withheld from a hospital-bill payment (a credit).
--   MEDICARE      the medicare deduction of the hospital bill ("MC", "SS", "MN"; a credit).
--   DISCOUNT      "CD", "XD", "DS" hospital-bill discounts of the allocation (a credit).
--   ADJUSTMENT    every other credit ("C") line (discounts of the discount entry, returns of
--                 items, corrections, write-offs), and a payment-type line that names no
--                 doctor.
--   DISBURSEMENT  "FP" as a debit: a fund paid out for the patient (its item is the fund).
--   REFUND        "RV" as a debit: money given back to the account.
--   MCREFUND      "99" as a debit: an excess of the medicare deduction given back. It undoes
--                 a medicare deduction, which is no one's money, so it is no one's money either:
--                 it raises the bill for whoever carries it, as the deduction lowered it.
--   TRANSFER      "AF" as a debit: a deposit moved from the hospital bill to a doctor's fee.
--   CHARGE        every other debit ("D") line: the hospital's charges, their corrections
--                 (negative amounts), interest.
--   NONE          a line with no debit/credit mark counts for nothing.
-- The line's amount stands in the one column of its side and sort: HospitalCharge,
-- HospitalPayment, HospitalCredit (every other hospital credit), FeeCharge, FeePayment,
-- FeeCredit. HospitalAmount and FeeAmount are the line's signed effect on the hospital bill
-- (charges less payments and credits) and on the doctors' fees; Balance is their sum, Debit
-- and Credit the line's amount on the side of the statement it stands on.
-- ItemRevenueID and ItemCharge are what the line charges on its item of the bill, the one rule a
-- split of an item is held to (its check when stored, sp_VELK_CheckSplitOfItem, and its fit when
-- lines leave, sp_VELK_FitSplitsToLines): a line on the doctors' fees' side charges its fee (a
-- payment or credit on it nothing) on the doctor's item, "MD" and the doctor's code (ItemID),
-- whatever its own revenue code; any other line charges, on its own revenue code and item, its
-- amount when it is a hospital charge that is nobody's own money (a charge, a correction, a fund
-- paid out), else nothing (a return or credit on the item is the money of the account that
-- carries it).
-- DoctorID is the doctor of a fee line. Side is "H" for the hospital bill's lines, "F" for
-- the doctors' fees' lines, empty for lines that move no money. IsCredit is 1 for every kind of
-- credit, hospital or fee. OfAccount is 1 for the lines that stand with the paying account the
-- line names, not with the bill: every credit, a refund given back to it and a deposit it moved
-- to the fees; the bill's charges (0) are what the accounts share.
-- Paid is 1 for the lines that are an account's own money, what it paid: its payments of the
-- hospital bill and of the fees with the taxes withheld from them, a refund given back to it
-- and a deposit it moved to the fees. A deduction (medicare), a discount, a return of items or
-- another adjustment lowers the bill for whoever carries it and is no one's money: named for an
-- account it lowers that account's part (OfAccount), but it is never kept for the account when
-- the bill's account changes (it follows the bill), never counted as paid on a fee, nor refunded.

-- The kinds of line, numbered by side and sort (1-4 the hospital's debits, 5 the fee,
-- 6 the hospital bill's payments, 7-10 its other credits, 11 the fees' payments, 12-14 their
-- other credits, 15 the mirror, 16 the medicare deduction's refund, 0 none), with what each kind makes of a line's amount: the
-- column it stands in (Part: 1 HospitalCharge, 2 HospitalPayment, 3 HospitalCredit,
-- 4 FeeCharge, 5 FeePayment, 6 FeeCredit, 0 none), its sign on the hospital bill, on the
-- doctors' fees and on the balance, its side, whether it is a credit, whether it stands with
-- the account it names (OfAccount) and whether it is that account's own money (Paid).
-- The views below find a line's kind once and join its row here, so that every column a
-- reader takes costs one read of that row, not the kind rule again for each column.
-- CountsAsPaid: what an account is taken to have paid on a bill it was billed (payments,
-- taxes withheld from them and the medicare share), as against its other credits.
CREATE TABLE tbVelkLineKind (
    KindNo int NOT NULL PRIMARY KEY,
    LineKind varchar(12) NOT NULL,
    Part int NOT NULL,
    HospitalSign int NOT NULL,
    FeeSign int NOT NULL,
    Sign int NOT NULL,
    Side varchar(1) NOT NULL,
    IsCredit int NOT NULL,
    CountsAsPaid int NOT NULL,
    OfAccount int NOT NULL,
    Paid int NOT NULL
)

-- Written only where a kind's row is missing: a folder or server that has the rows keeps them
-- as they are, and a second run writes nothing.
INSERT INTO tbVelkLineKind (KindNo, LineKind, Part, HospitalSign, FeeSign, Sign, Side, IsCredit, CountsAsPaid, OfAccount, Paid)
SELECT v.KindNo, v.LineKind, v.Part, v.HospitalSign, v.FeeSign, v.Sign, v.Side, v.IsCredit, v.CountsAsPaid, v.OfAccount, v.Paid
FROM (SELECT 0 AS KindNo, 'NONE' AS LineKind, 0 AS Part, 0 AS HospitalSign, 0 AS FeeSign, 0 AS Sign, '' AS Side, 0 AS IsCredit, 0 AS CountsAsPaid, 0 AS OfAccount, 0 AS Paid
      UNION ALL SELECT 1, 'CHARGE', 1, 1, 0, 1, 'H', 0, 0, 0, 0
      UNION ALL SELECT 2, 'DISBURSEMENT', 1, 1, 0, 1, 'H', 0, 0, 0, 0
      UNION ALL SELECT 3, 'REFUND', 1, 1, 0, 1, 'H', 0, 0, 1, 1
      UNION ALL SELECT 4, 'TRANSFER', 1, 1, 0, 1, 'H', 0, 0, 1, 1
      UNION ALL SELECT 5, 'FEE', 4, 0, 1, 1, 'F', 0, 0, 0, 0
      UNION ALL SELECT 6, 'PAYMENT', 2, -1, 0, -1, 'H', 1, 1, 1, 1
      UNION ALL SELECT 7, 'TAX', 3, -1, 0, -1, 'H', 1, 1, 1, 1
      UNION ALL SELECT 8, 'MEDICARE', 3, -1, 0, -1, 'H', 1, 1, 1, 0
      UNION ALL SELECT 9, 'DISCOUNT', 3, -1, 0, -1, 'H', 1, 0, 1, 0
      UNION ALL SELECT 10, 'ADJUSTMENT', 3, -1, 0, -1, 'H', 1, 0, 1, 0
      UNION ALL SELECT 11, 'FEEPAYMENT', 5, 0, -1, -1, 'F', 1, 1, 1, 1
      UNION ALL SELECT 12, 'FEECREDIT', 6, 0, -1, -1, 'F', 1, 0, 1, 0
      UNION ALL SELECT 13, 'FEEDISCOUNT', 6, 0, -1, -1, 'F', 1, 0, 1, 0
      UNION ALL SELECT 14, 'FEETAX', 6, 0, -1, -1, 'F', 1, 1, 1, 1
      UNION ALL SELECT 15, 'MIRROR', 0, 0, 0, 0, '', 0, 0, 0, 0
      UNION ALL SELECT 16, 'MCREFUND', 1, 1, 0, 1, 'H', 0, 0, 1, 0) v
WHERE NOT EXISTS (SELECT 1 FROM tbVelkLineKind k WHERE k.KindNo = v.KindNo)

-- The kind of a line of each revenue code the program knows, by its debit/credit mark: of a
-- debit ("D", DebitKind), of a credit ("C", CreditKind) and of a payment-type line ("P",
-- PaymentKind). The one place that says which codes are payments, fee payments, taxes,
-- deductions, discounts, refunds, deposits moved; a mirror code is a mirror whatever its mark.
-- A code or mark with no kind here is of its mark's kind: a debit a CHARGE, a credit an
-- ADJUSTMENT, a payment-type line a FEECREDIT when it names a doctor, else an ADJUSTMENT; a
-- line of no mark NONE. A line in the professional fees' ledger group is a fee whatever its
-- code and mark, a mirror line excepted (see the views). Keyed by the code alone, so that
-- each line's kind costs one look-up. The demo's revenue file names these codes for what they
-- are here.
CREATE TABLE tbVelkRevenueKind (
    RevenueID varchar(5) NOT NULL PRIMARY KEY,
    DebitKind int NULL,
    CreditKind int NULL,
    PaymentKind int NULL
)

-- Written only where a code's row is missing (a code the hospital gave a kind of its own keeps
-- it), so that no line's kind, and no bill's change number, moves when the schema is applied again.
INSERT INTO tbVelkRevenueKind (RevenueID, DebitKind, CreditKind, PaymentKind)
SELECT v.RevenueID, v.DebitKind, v.CreditKind, v.PaymentKind
FROM (SELECT 'AI' AS RevenueID, 15 AS DebitKind, 15 AS CreditKind, 15 AS PaymentKind
      UNION ALL SELECT 'MD', 5, 12, 5
      UNION ALL SELECT 'FP', 2, 11, 11
      UNION ALL SELECT 'RV', 3, NULL, NULL
      UNION ALL SELECT '99', 16, NULL, NULL
      UNION ALL SELECT 'AF', 4, NULL, NULL
      UNION ALL SELECT 'PY', NULL, 6, 6
      UNION ALL SELECT 'CP', NULL, 6, 6
      UNION ALL SELECT 'PP', NULL, 6, 6
      UNION ALL SELECT 'DP', NULL, 6, 6
      UNION ALL SELECT 'SD', NULL, 6, 6
      UNION ALL SELECT 'SF', NULL, 11, 11
      UNION ALL SELECT 'PD', NULL, 11, 11
      UNION ALL SELECT 'FD', NULL, 13, 13
      UNION ALL SELECT '66', NULL, 14, 14
      UNION ALL SELECT 'WD', NULL, 14, 14
      UNION ALL SELECT 'WT', NULL, 7, NULL
      UNION ALL SELECT 'MC', NULL, 8, NULL
      UNION ALL SELECT 'SS', NULL, 8, NULL
      UNION ALL SELECT 'MN', NULL, 8, NULL
      UNION ALL SELECT 'CD', NULL, 9, NULL
      UNION ALL SELECT 'XD', NULL, 9, NULL
      UNION ALL SELECT 'DS', NULL, 9, NULL) v
WHERE NOT EXISTS (SELECT 1 FROM tbVelkRevenueKind k WHERE k.RevenueID = v.RevenueID)

-- The Medicare payments an earlier build posted with the mark "M", which no kind reads (they
-- lowered no bill), are the medicare deduction's credits that sp_Billing_Insert_Medicare_Payment
-- posts now: a folder brought up to date holds them so, and its lines are given their kinds after.
UPDATE tbBillDailyBill SET DrCr = 'C' WHERE RevenueID = 'MC' AND DrCr = 'M'

-- The lines of one line table each, the in-patients' (tbBillDailyBill) and the out-patients'
-- (tbBillOPDailyOut). A line's kind is its revenue code's for its mark (tbVelkRevenueKind,
-- else its mark's), unless its ledger group or its revenue code's is the fees': then it is a
-- fee (a fee taken back as a credit), a mirror line excepted (fn_VELK_LineKind). The line
-- carries that kind's number (LineKindNo, kept by the triggers below), and its row of
-- tbVelkLineKind is joined by it (every number the rule gives has its row): every
-- kind-dependent column is a read of that row, not the rule again for each column. The two views are the same but for the patient
-- type and the table: a change to one is made to both (a test holds them alike). A missing
-- code, mark, item or group matches none of the tests, as an empty one.
-- Read alone, one of these is a plain join that SQLite and SQL Server fold into the reader:
-- a sum per admission, correlated to the admission, reaches that admission's lines by the
-- table's IDNum index and works out only the columns the sum takes. Readers of all the lines
-- read vwVelkLedgerLines. The revenue's name is not here but in the headed views below, which
-- show it: SQLite leaves an unused outer join out of a plain read but not out of a sum, so a
-- join here would cost every summing reader a look-up per line.
CREATE VIEW vwVelkInPatientLines AS
    SELECT 'I' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
        IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
        kt.LineKind,
        CASE kt.Part WHEN 1 THEN IsNull(l.Amount, 0) ELSE 0 END AS HospitalCharge,
        CASE kt.Part WHEN 2 THEN IsNull(l.Amount, 0) ELSE 0 END AS HospitalPayment,
        CASE kt.Part WHEN 3 THEN IsNull(l.Amount, 0) ELSE 0 END AS HospitalCredit,
        CASE kt.Part WHEN 4 THEN IsNull(l.Amount, 0) ELSE 0 END AS FeeCharge,
        CASE kt.Part WHEN 5 THEN IsNull(l.Amount, 0) ELSE 0 END AS FeePayment,
        CASE kt.Part WHEN 6 THEN IsNull(l.Amount, 0) ELSE 0 END AS FeeCredit,
        CASE kt.HospitalSign WHEN 1 THEN IsNull(l.Amount, 0) WHEN -1 THEN -IsNull(l.Amount, 0) ELSE 0 END AS HospitalAmount,
        CASE kt.FeeSign WHEN 1 THEN IsNull(l.Amount, 0) WHEN -1 THEN -IsNull(l.Amount, 0) ELSE 0 END AS FeeAmount,
        CASE kt.Sign WHEN 1 THEN IsNull(l.Amount, 0) WHEN -1 THEN -IsNull(l.Amount, 0) ELSE 0 END AS Balance,
        CASE kt.Sign WHEN 1 THEN IsNull(l.Amount, 0) ELSE 0 END AS Debit,
        CASE kt.Sign WHEN -1 THEN IsNull(l.Amount, 0) ELSE 0 END AS Credit,
        CASE WHEN kt.FeeSign <> 0 THEN l.ItemID END AS DoctorID,
        kt.Side, kt.IsCredit,
        kt.OfAccount, kt.Paid,
        CASE WHEN kt.Side = 'F' THEN 'MD' ELSE l.RevenueID END AS ItemRevenueID,
        CASE WHEN kt.Part = 4 OR (kt.Part = 1 AND kt.OfAccount = 0) THEN IsNull(l.Amount, 0) ELSE 0 END AS ItemCharge
    FROM Billing..tbBillDailyBill l
    LEFT JOIN Billing..tbVelkLineKind kt ON kt.KindNo = l.LineKindNo

-- The out-patients' lines, as vwVelkInPatientLines.
CREATE VIEW vwVelkOutPatientLines AS
    SELECT 'O' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
        IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
        kt.LineKind,
        CASE kt.Part WHEN 1 THEN IsNull(l.Amount, 0) ELSE 0 END AS HospitalCharge,
        CASE kt.Part WHEN 2 THEN IsNull(l.Amount, 0) ELSE 0 END AS HospitalPayment,
        CASE kt.Part WHEN 3 THEN IsNull(l.Amount, 0) ELSE 0 END AS HospitalCredit,
        CASE kt.Part WHEN 4 THEN IsNull(l.Amount, 0) ELSE 0 END AS FeeCharge,
        CASE kt.Part WHEN 5 THEN IsNull(l.Amount, 0) ELSE 0 END AS FeePayment,
        CASE kt.Part WHEN 6 THEN IsNull(l.Amount, 0) ELSE 0 END AS FeeCredit,
        CASE kt.HospitalSign WHEN 1 THEN IsNull(l.Amount, 0) WHEN -1 THEN -IsNull(l.Amount, 0) ELSE 0 END AS HospitalAmount,
        CASE kt.FeeSign WHEN 1 THEN IsNull(l.Amount, 0) WHEN -1 THEN -IsNull(l.Amount, 0) ELSE 0 END AS FeeAmount,
        CASE kt.Sign WHEN 1 THEN IsNull(l.Amount, 0) WHEN -1 THEN -IsNull(l.Amount, 0) ELSE 0 END AS Balance,
        CASE kt.Sign WHEN 1 THEN IsNull(l.Amount, 0) ELSE 0 END AS Debit,
        CASE kt.Sign WHEN -1 THEN IsNull(l.Amount, 0) ELSE 0 END AS Credit,
        CASE WHEN kt.FeeSign <> 0 THEN l.ItemID END AS DoctorID,
        kt.Side, kt.IsCredit,
        kt.OfAccount, kt.Paid,
        CASE WHEN kt.Side = 'F' THEN 'MD' ELSE l.RevenueID END AS ItemRevenueID,
        CASE WHEN kt.Part = 4 OR (kt.Part = 1 AND kt.OfAccount = 0) THEN IsNull(l.Amount, 0) ELSE 0 END AS ItemCharge
    FROM Billing..tbBillOPDailyOut l
    LEFT JOIN Billing..tbVelkLineKind kt ON kt.KindNo = l.LineKindNo

-- Every line of the ledger, both tables. Only the columns the readers use: a reader that
-- groups or joins the union has every column here worked out for every line.
CREATE VIEW vwVelkLedgerLines AS
    SELECT PatientType, LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID,
        TransDate, DrCr, AccountNum, CutOffDate, LGRP, ConsolidatedFrom, LineKind,
        HospitalCharge, HospitalPayment, HospitalCredit, FeeCharge, FeePayment, FeeCredit,
        HospitalAmount, FeeAmount, Balance, Debit, Credit, DoctorID, Side, IsCredit, OfAccount, Paid
    FROM Billing..vwVelkInPatientLines
    UNION ALL
    SELECT PatientType, LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID,
        TransDate, DrCr, AccountNum, CutOffDate, LGRP, ConsolidatedFrom, LineKind,
        HospitalCharge, HospitalPayment, HospitalCredit, FeeCharge, FeePayment, FeeCredit,
        HospitalAmount, FeeAmount, Balance, Debit, Credit, DoctorID, Side, IsCredit, OfAccount, Paid
    FROM Billing..vwVelkOutPatientLines

-- What an official receipt paid is found by its number on the ledger lines.
CREATE INDEX ixBillDailyBill_RefNum ON tbBillDailyBill (RefNum)
CREATE INDEX ixBillOPDailyOut_RefNum ON tbBillOPDailyOut (RefNum)
-- A split is checked against its item's lines when it is saved, one item at a time.
CREATE INDEX ixBillDailyBill_Item ON tbBillDailyBill (IDNum, RevenueID, ItemID)
CREATE INDEX ixBillOPDailyOut_Item ON tbBillOPDailyOut (IDNum, RevenueID, ItemID)

-- The ledger's lines with the heading a statement or certification gives each: its
-- revenue's name; a discount of the discount entry, whose code is its discount type's,
-- "DISCOUNT - " and that type's name; a payment of the hospital bill made on the patient's
-- own account is a payment, not a company's, whatever its code: the line's paying account is
-- no company (an account of no company, the patient's hospital number, or a personal
-- account such as "PERSONAL", class "P"). A line naming no account is the money of the
-- bill's primary account, as the share rule credits it: the partition's primary, else the
-- bill's own paying account (its PayingAccount). A
-- partitioned confinement's patient part is paid under the patient's own account while its
-- companies pay with the same code.
-- PaidByPatient is 1 on a payment of the bill or of a doctor's fee made on the patient's
-- own account by that rule, 0 on every other line.
-- The paying account and its company are looked up for payments alone, where they decide
-- the heading and PaidByPatient: a statement's many charges cost no look-up of them, so
-- that a statement costs what its lines cost.
-- The heading's joins are made on each line table's own view, so that a reader that groups
-- or joins these lines still reads each line once (read through vwVelkLedgerLines, the union
-- would sit inside a join and every column of every line would be worked out first); a
-- reader that groups one admission's lines reads each table's view on its own (grouped
-- over the union, SQLite works out every column of every line first).
CREATE VIEW vwVelkHeadedInPatientLines AS
    SELECT li.PatientType, li.LineID, li.IDNum, li.HospNum, li.RefNum, li.RevenueID, li.ItemID, li.Quantity, li.Amount, li.UserID,
        li.TransDate, li.DrCr, li.AccountNum, li.CutOffDate, li.LGRP, li.ConsolidatedFrom, li.LineKind,
        li.HospitalCharge, li.HospitalPayment, li.HospitalCredit, li.FeeCharge, li.FeePayment, li.FeeCredit,
        li.HospitalAmount, li.FeeAmount, li.Balance, li.Debit, li.Credit, li.DoctorID, li.Side, li.IsCredit,
        CASE WHEN li.LineKind IN ('PAYMENT', 'FEEPAYMENT') AND NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany co
                 WHERE co.AccountNum = CASE WHEN IsNull(LTrim(RTrim(li.AccountNum)), '') <> '' THEN li.AccountNum
                                            ELSE IsNull((SELECT CASE WHEN IsNull(LTrim(RTrim(pm.PrimaryAccount)), '') <> '' THEN pm.PrimaryAccount END
                                                         FROM Billing..tbVelkMultipleCompanyMaster pm WHERE pm.IDNum = li.IDNum),
                                                        (SELECT bm.PayingAccount FROM Billing..tbVelkMaster bm WHERE bm.IDNum = li.IDNum)) END
                     AND co.AccountNum <> IsNull(li.HospNum, '') AND IsNull(co.Class, '') <> 'P') THEN 1 ELSE 0 END AS PaidByPatient,
        CASE WHEN li.LineKind = 'PAYMENT' AND NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany co
                 WHERE co.AccountNum = CASE WHEN IsNull(LTrim(RTrim(li.AccountNum)), '') <> '' THEN li.AccountNum
                                            ELSE IsNull((SELECT CASE WHEN IsNull(LTrim(RTrim(pm.PrimaryAccount)), '') <> '' THEN pm.PrimaryAccount END
                                                         FROM Billing..tbVelkMultipleCompanyMaster pm WHERE pm.IDNum = li.IDNum),
                                                        (SELECT bm.PayingAccount FROM Billing..tbVelkMaster bm WHERE bm.IDNum = li.IDNum)) END
                     AND co.AccountNum <> IsNull(li.HospNum, '') AND IsNull(co.Class, '') <> 'P')
             THEN IsNull((SELECT py.ItemName FROM Build_File..tbCoRevenueCode py WHERE py.RevenueID = 'PY'), 'PAYMENT')
             ELSE IsNull(r.ItemName, IsNull('DISCOUNT - ' + RTrim(d.DiscountName), li.RevenueID)) END AS Heading
    FROM Billing..vwVelkInPatientLines li
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = li.RevenueID
    LEFT JOIN Build_File..tbCoDiscountType d ON d.DiscountCode = li.RevenueID

-- The out-patients' lines with their headings, as vwVelkHeadedInPatientLines.
CREATE VIEW vwVelkHeadedOutPatientLines AS
    SELECT li.PatientType, li.LineID, li.IDNum, li.HospNum, li.RefNum, li.RevenueID, li.ItemID, li.Quantity, li.Amount, li.UserID,
        li.TransDate, li.DrCr, li.AccountNum, li.CutOffDate, li.LGRP, li.ConsolidatedFrom, li.LineKind,
        li.HospitalCharge, li.HospitalPayment, li.HospitalCredit, li.FeeCharge, li.FeePayment, li.FeeCredit,
        li.HospitalAmount, li.FeeAmount, li.Balance, li.Debit, li.Credit, li.DoctorID, li.Side, li.IsCredit,
        CASE WHEN li.LineKind IN ('PAYMENT', 'FEEPAYMENT') AND NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany co
                 WHERE co.AccountNum = CASE WHEN IsNull(LTrim(RTrim(li.AccountNum)), '') <> '' THEN li.AccountNum
                                            ELSE IsNull((SELECT CASE WHEN IsNull(LTrim(RTrim(pm.PrimaryAccount)), '') <> '' THEN pm.PrimaryAccount END
                                                         FROM Billing..tbVelkMultipleCompanyMaster pm WHERE pm.IDNum = li.IDNum),
                                                        (SELECT bm.PayingAccount FROM Billing..tbVelkMaster bm WHERE bm.IDNum = li.IDNum)) END
                     AND co.AccountNum <> IsNull(li.HospNum, '') AND IsNull(co.Class, '') <> 'P') THEN 1 ELSE 0 END AS PaidByPatient,
        CASE WHEN li.LineKind = 'PAYMENT' AND NOT EXISTS (SELECT 1 FROM Build_File..tbCoCompany co
                 WHERE co.AccountNum = CASE WHEN IsNull(LTrim(RTrim(li.AccountNum)), '') <> '' THEN li.AccountNum
                                            ELSE IsNull((SELECT CASE WHEN IsNull(LTrim(RTrim(pm.PrimaryAccount)), '') <> '' THEN pm.PrimaryAccount END
                                                         FROM Billing..tbVelkMultipleCompanyMaster pm WHERE pm.IDNum = li.IDNum),
                                                        (SELECT bm.PayingAccount FROM Billing..tbVelkMaster bm WHERE bm.IDNum = li.IDNum)) END
                     AND co.AccountNum <> IsNull(li.HospNum, '') AND IsNull(co.Class, '') <> 'P')
             THEN IsNull((SELECT py.ItemName FROM Build_File..tbCoRevenueCode py WHERE py.RevenueID = 'PY'), 'PAYMENT')
             ELSE IsNull(r.ItemName, IsNull('DISCOUNT - ' + RTrim(d.DiscountName), li.RevenueID)) END AS Heading
    FROM Billing..vwVelkOutPatientLines li
    LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = li.RevenueID
    LEFT JOIN Build_File..tbCoDiscountType d ON d.DiscountCode = li.RevenueID

-- Every line of the ledger with its heading, both tables.
CREATE VIEW vwVelkHeadedLines AS
    SELECT PatientType, LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID,
        TransDate, DrCr, AccountNum, CutOffDate, LGRP, ConsolidatedFrom, LineKind,
        HospitalCharge, HospitalPayment, HospitalCredit, FeeCharge, FeePayment, FeeCredit,
        HospitalAmount, FeeAmount, Balance, Debit, Credit, DoctorID, Side, IsCredit, PaidByPatient, Heading
    FROM Billing..vwVelkHeadedInPatientLines
    UNION ALL
    SELECT PatientType, LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID,
        TransDate, DrCr, AccountNum, CutOffDate, LGRP, ConsolidatedFrom, LineKind,
        HospitalCharge, HospitalPayment, HospitalCredit, FeeCharge, FeePayment, FeeCredit,
        HospitalAmount, FeeAmount, Balance, Debit, Credit, DoctorID, Side, IsCredit, PaidByPatient, Heading
    FROM Billing..vwVelkHeadedOutPatientLines

GO

-- Each line carries its kind (LineKindNo, fn_VELK_LineKind's number), set by these triggers
-- whatever writes the line or the tables the rule reads: a procedure, a window's own
-- statement, a statement typed into a database tool. A line is given its kind when it is
-- written and again when a write changes its code, mark, item or group; only a line whose
-- kind differs is written, so that a write that changes none of them writes nothing more.
-- A written line is given its kind by the trigger that also moves its bill's change number
-- (99_billchanges.sql): one trigger per line table, so that a posted line costs one firing.
--
-- A code's row of the table of kinds added, changed or removed: every line of that code is
-- given its kind again.
CREATE TRIGGER trVelkRevenueKind_LineKind ON tbVelkRevenueKind AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON
    UPDATE tbBillDailyBill SET LineKindNo = dbo.fn_VELK_LineKind(tbBillDailyBill.RevenueID, tbBillDailyBill.DrCr, tbBillDailyBill.ItemID, tbBillDailyBill.LGRP)
    WHERE RevenueID IN (SELECT RevenueID FROM inserted UNION SELECT RevenueID FROM deleted)
      AND IsNull(LineKindNo, -1) <> dbo.fn_VELK_LineKind(tbBillDailyBill.RevenueID, tbBillDailyBill.DrCr, tbBillDailyBill.ItemID, tbBillDailyBill.LGRP)
    UPDATE tbBillOPDailyOut SET LineKindNo = dbo.fn_VELK_LineKind(tbBillOPDailyOut.RevenueID, tbBillOPDailyOut.DrCr, tbBillOPDailyOut.ItemID, tbBillOPDailyOut.LGRP)
    WHERE RevenueID IN (SELECT RevenueID FROM inserted UNION SELECT RevenueID FROM deleted)
      AND IsNull(LineKindNo, -1) <> dbo.fn_VELK_LineKind(tbBillOPDailyOut.RevenueID, tbBillOPDailyOut.DrCr, tbBillOPDailyOut.ItemID, tbBillOPDailyOut.LGRP)
END
