-- Billing: what a ledger line is. Every balance, share, report and window reads an
-- account's money through this view, so that the same lines give the same figures
-- everywhere.
--
-- A line is classed by its revenue code, its debit/credit mark, its item and its ledger group
-- (the line's own, or its revenue code's), in this order:
--   MIRROR        "AI": the twin of an allocation line; it moves no money.
--   FEE           a doctor's professional fee: code "MD" or the professional-fee ledger
--                 group "F", not a credit.
--   FEECREDIT     the same code as a credit (a fee taken back, e.g. by salary deduction),
--                 and any other payment-type ("P") line that names a doctor.
--   PAYMENT       money paid on the hospital bill: "PY", "CP", deposits "PP"/"DP" and salary
--                 deductions "SD", as a credit or a payment-type line.
--   FEEPAYMENT    "FP", "SF" settling a doctor's fee (a payment-type or credit line).
--   FEEDISCOUNT   "FD", "PD" on a doctor's fee, as above.
--   FEETAX        "66", "WD" withheld from a doctor's fee, as above.
--                 These three settle the fee of the doctor the line names; one that names
--                 no doctor settles a fee line that names none (a fee may be charged
--                 without its doctor), and still stands on the fees' side.
--   TAX           "WT" withheld from a hospital-bill payment.
--   MEDICARE      the medicare share of the hospital bill ("MC", "SS", "MN").
--   DISCOUNT      "CD", "XD", "DS" hospital-bill discounts of the allocation.
--   ADJUSTMENT    every other credit ("C") line (discounts of the discount entry,
--                 corrections, write-offs), and a payment-type line that names no doctor.
--   DISBURSEMENT  "FP" as a debit: a fund paid out for the patient (its item is the fund).
--   REFUND        "RV", "99": money given back to the patient.
--   TRANSFER      "AF": a deposit moved from the hospital bill to a doctor's fee.
--   CHARGE        every other debit ("D") line: the hospital's charges, their corrections
--                 (negative amounts), interest.
--   NONE          a line with no debit/credit mark counts for nothing.
-- The line's amount stands in the one column of its side and sort: HospitalCharge,
-- HospitalPayment, HospitalCredit (every other hospital credit), FeeCharge, FeePayment,
-- FeeCredit. HospitalAmount and FeeAmount are the line's signed effect on the hospital bill
-- (charges less payments and credits) and on the doctors' fees; Balance is their sum, Debit
-- and Credit the line's amount on the side of the statement it stands on.
-- DoctorID is the doctor of a fee line. Side is "H" for the hospital bill's lines, "F" for
-- the doctors' fees' lines, empty for lines that move no money. IsCredit is 1 for every kind of credit, hospital
-- or fee.

-- The kinds of line, numbered by side and sort (1-4 the hospital's debits, 5 the fee,
-- 6 the hospital bill's payments, 7-10 its other credits, 11 the fees' payments, 12-14 their
-- other credits, 15 the mirror, 0 none), with what each kind makes of a line's amount: the
-- column it stands in (Part: 1 HospitalCharge, 2 HospitalPayment, 3 HospitalCredit,
-- 4 FeeCharge, 5 FeePayment, 6 FeeCredit, 0 none), its sign on the hospital bill, on the
-- doctors' fees and on the balance, its side and whether it is a credit.
-- The views below find a line's kind once and join its row here, so that every column a
-- reader takes costs one read of that row, not the kind rule again for each column.
CREATE TABLE tbVelkLineKind (
    KindNo int NOT NULL PRIMARY KEY,
    LineKind varchar(12) NOT NULL,
    Part int NOT NULL,
    HospitalSign int NOT NULL,
    FeeSign int NOT NULL,
    Sign int NOT NULL,
    Side varchar(1) NOT NULL,
    IsCredit int NOT NULL
)

DELETE FROM tbVelkLineKind
INSERT INTO tbVelkLineKind (KindNo, LineKind, Part, HospitalSign, FeeSign, Sign, Side, IsCredit)
          SELECT 0, 'NONE', 0, 0, 0, 0, '', 0
UNION ALL SELECT 1, 'CHARGE', 1, 1, 0, 1, 'H', 0
UNION ALL SELECT 2, 'DISBURSEMENT', 1, 1, 0, 1, 'H', 0
UNION ALL SELECT 3, 'REFUND', 1, 1, 0, 1, 'H', 0
UNION ALL SELECT 4, 'TRANSFER', 1, 1, 0, 1, 'H', 0
UNION ALL SELECT 5, 'FEE', 4, 0, 1, 1, 'F', 0
UNION ALL SELECT 6, 'PAYMENT', 2, -1, 0, -1, 'H', 1
UNION ALL SELECT 7, 'TAX', 3, -1, 0, -1, 'H', 1
UNION ALL SELECT 8, 'MEDICARE', 3, -1, 0, -1, 'H', 1
UNION ALL SELECT 9, 'DISCOUNT', 3, -1, 0, -1, 'H', 1
UNION ALL SELECT 10, 'ADJUSTMENT', 3, -1, 0, -1, 'H', 1
UNION ALL SELECT 11, 'FEEPAYMENT', 5, 0, -1, -1, 'F', 1
UNION ALL SELECT 12, 'FEECREDIT', 6, 0, -1, -1, 'F', 1
UNION ALL SELECT 13, 'FEEDISCOUNT', 6, 0, -1, -1, 'F', 1
UNION ALL SELECT 14, 'FEETAX', 6, 0, -1, -1, 'F', 1
UNION ALL SELECT 15, 'MIRROR', 0, 0, 0, 0, '', 0

-- The kind of a line is worked out inside each arm of the union, once per line, and its
-- row of tbVelkLineKind joined (every number the rule gives has its row). The two arms are the
-- same but for the patient type and the table: a change to one is made to both, and to the
-- two of vwVelkHeadedLines. A missing code, mark, item or group matches none of the tests,
-- as an empty one; the charges, most of the lines, are told apart first.
-- Only the columns the readers use: every column here is read for every line.
CREATE VIEW vwVelkLedgerLines AS
    SELECT k.PatientType, k.LineID, k.IDNum, k.HospNum, k.RefNum, k.RevenueID, k.ItemID, k.Quantity, k.Amount, k.UserID,
        k.TransDate, k.DrCr, k.AccountNum, k.CutOffDate, k.LGRP, k.ConsolidatedFrom,
        k.LineKind,
        CASE k.Part WHEN 1 THEN k.Amount ELSE 0 END AS HospitalCharge,
        CASE k.Part WHEN 2 THEN k.Amount ELSE 0 END AS HospitalPayment,
        CASE k.Part WHEN 3 THEN k.Amount ELSE 0 END AS HospitalCredit,
        CASE k.Part WHEN 4 THEN k.Amount ELSE 0 END AS FeeCharge,
        CASE k.Part WHEN 5 THEN k.Amount ELSE 0 END AS FeePayment,
        CASE k.Part WHEN 6 THEN k.Amount ELSE 0 END AS FeeCredit,
        CASE k.HospitalSign WHEN 1 THEN k.Amount WHEN -1 THEN -k.Amount ELSE 0 END AS HospitalAmount,
        CASE k.FeeSign WHEN 1 THEN k.Amount WHEN -1 THEN -k.Amount ELSE 0 END AS FeeAmount,
        CASE k.Sign WHEN 1 THEN k.Amount WHEN -1 THEN -k.Amount ELSE 0 END AS Balance,
        CASE k.Sign WHEN 1 THEN k.Amount ELSE 0 END AS Debit,
        CASE k.Sign WHEN -1 THEN k.Amount ELSE 0 END AS Credit,
        CASE WHEN k.FeeSign <> 0 THEN k.ItemID END AS DoctorID,
        k.Side, k.IsCredit
    FROM (
        SELECT 'I' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            kt.KindNo, kt.LineKind, kt.Part, kt.HospitalSign, kt.FeeSign, kt.Sign, kt.Side, kt.IsCredit
        FROM Billing..tbBillDailyBill l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        LEFT JOIN Billing..tbVelkLineKind kt ON kt.KindNo = CASE
                WHEN l.RevenueID = 'AI' THEN 15
                WHEN l.RevenueID = 'MD' OR l.LGRP = 'F' OR r.LGRP = 'F' THEN CASE WHEN l.DrCr = 'C' THEN 12 ELSE 5 END
                WHEN l.DrCr = 'D' THEN CASE WHEN l.RevenueID = 'FP' THEN 2 WHEN l.RevenueID IN ('RV', '99') THEN 3 WHEN l.RevenueID = 'AF' THEN 4 ELSE 1 END
                WHEN l.DrCr IN ('C', 'P') THEN
                    CASE WHEN l.RevenueID IN ('PY', 'CP', 'PP', 'DP', 'SD') THEN 6
                         WHEN l.RevenueID IN ('FP', 'SF') THEN 11
                         WHEN l.RevenueID IN ('FD', 'PD') THEN 13
                         WHEN l.RevenueID IN ('66', 'WD') THEN 14
                         WHEN l.DrCr = 'P' THEN CASE WHEN l.ItemID <> '' THEN 12 ELSE 10 END
                         WHEN l.RevenueID = 'WT' THEN 7
                         WHEN l.RevenueID IN ('MC', 'SS', 'MN') THEN 8
                         WHEN l.RevenueID IN ('CD', 'XD', 'DS') THEN 9
                         ELSE 10 END
                ELSE 0 END
        UNION ALL
        SELECT 'O' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            kt.KindNo, kt.LineKind, kt.Part, kt.HospitalSign, kt.FeeSign, kt.Sign, kt.Side, kt.IsCredit
        FROM Billing..tbBillOPDailyOut l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        LEFT JOIN Billing..tbVelkLineKind kt ON kt.KindNo = CASE
                WHEN l.RevenueID = 'AI' THEN 15
                WHEN l.RevenueID = 'MD' OR l.LGRP = 'F' OR r.LGRP = 'F' THEN CASE WHEN l.DrCr = 'C' THEN 12 ELSE 5 END
                WHEN l.DrCr = 'D' THEN CASE WHEN l.RevenueID = 'FP' THEN 2 WHEN l.RevenueID IN ('RV', '99') THEN 3 WHEN l.RevenueID = 'AF' THEN 4 ELSE 1 END
                WHEN l.DrCr IN ('C', 'P') THEN
                    CASE WHEN l.RevenueID IN ('PY', 'CP', 'PP', 'DP', 'SD') THEN 6
                         WHEN l.RevenueID IN ('FP', 'SF') THEN 11
                         WHEN l.RevenueID IN ('FD', 'PD') THEN 13
                         WHEN l.RevenueID IN ('66', 'WD') THEN 14
                         WHEN l.DrCr = 'P' THEN CASE WHEN l.ItemID <> '' THEN 12 ELSE 10 END
                         WHEN l.RevenueID = 'WT' THEN 7
                         WHEN l.RevenueID IN ('MC', 'SS', 'MN') THEN 8
                         WHEN l.RevenueID IN ('CD', 'XD', 'DS') THEN 9
                         ELSE 10 END
                ELSE 0 END
    ) k

-- What an official receipt paid is found by its number on the ledger lines.
CREATE INDEX ixBillDailyBill_RefNum ON tbBillDailyBill (RefNum)
CREATE INDEX ixBillOPDailyOut_RefNum ON tbBillOPDailyOut (RefNum)

-- The ledger's lines with the heading a statement or certification gives each: its
-- revenue's name; a discount of the discount entry, whose code is its discount type's,
-- "DISCOUNT - " and that type's name; a payment of the hospital bill made on the patient's
-- own account (the line names no company: no account, the patient's hospital number) is a
-- payment, not a company's. Found by joins, so that a statement costs what its lines cost.
-- The columns are vwVelkLedgerLines' and the line's kind is found by the same rule, written
-- again here: the heading's joins stand inside each arm of the union, so that a reader that
-- groups or joins these lines still reads each line once (read through vwVelkLedgerLines,
-- the union would sit inside a join and every column of every line would be worked out
-- first). A change to the kind rule is made to all four arms; a test holds them alike.
CREATE VIEW vwVelkHeadedLines AS
    SELECT k.PatientType, k.LineID, k.IDNum, k.HospNum, k.RefNum, k.RevenueID, k.ItemID, k.Quantity, k.Amount, k.UserID,
        k.TransDate, k.DrCr, k.AccountNum, k.CutOffDate, k.LGRP, k.ConsolidatedFrom,
        k.LineKind,
        CASE k.Part WHEN 1 THEN k.Amount ELSE 0 END AS HospitalCharge,
        CASE k.Part WHEN 2 THEN k.Amount ELSE 0 END AS HospitalPayment,
        CASE k.Part WHEN 3 THEN k.Amount ELSE 0 END AS HospitalCredit,
        CASE k.Part WHEN 4 THEN k.Amount ELSE 0 END AS FeeCharge,
        CASE k.Part WHEN 5 THEN k.Amount ELSE 0 END AS FeePayment,
        CASE k.Part WHEN 6 THEN k.Amount ELSE 0 END AS FeeCredit,
        CASE k.HospitalSign WHEN 1 THEN k.Amount WHEN -1 THEN -k.Amount ELSE 0 END AS HospitalAmount,
        CASE k.FeeSign WHEN 1 THEN k.Amount WHEN -1 THEN -k.Amount ELSE 0 END AS FeeAmount,
        CASE k.Sign WHEN 1 THEN k.Amount WHEN -1 THEN -k.Amount ELSE 0 END AS Balance,
        CASE k.Sign WHEN 1 THEN k.Amount ELSE 0 END AS Debit,
        CASE k.Sign WHEN -1 THEN k.Amount ELSE 0 END AS Credit,
        CASE WHEN k.FeeSign <> 0 THEN k.ItemID END AS DoctorID,
        k.Side, k.IsCredit,
        CASE WHEN k.KindNo = 6 AND k.CompanyAccount IS NULL
             THEN IsNull((SELECT py.ItemName FROM Build_File..tbCoRevenueCode py WHERE py.RevenueID = 'PY'), 'PAYMENT')
             ELSE IsNull(k.RevenueName, IsNull('DISCOUNT - ' + RTrim(k.DiscountName), k.RevenueID)) END AS Heading
    FROM (
        SELECT 'I' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            kt.KindNo, kt.LineKind, kt.Part, kt.HospitalSign, kt.FeeSign, kt.Sign, kt.Side, kt.IsCredit,
            r.ItemName AS RevenueName, d.DiscountName, co.AccountNum AS CompanyAccount
        FROM Billing..tbBillDailyBill l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        LEFT JOIN Billing..tbVelkLineKind kt ON kt.KindNo = CASE
                WHEN l.RevenueID = 'AI' THEN 15
                WHEN l.RevenueID = 'MD' OR l.LGRP = 'F' OR r.LGRP = 'F' THEN CASE WHEN l.DrCr = 'C' THEN 12 ELSE 5 END
                WHEN l.DrCr = 'D' THEN CASE WHEN l.RevenueID = 'FP' THEN 2 WHEN l.RevenueID IN ('RV', '99') THEN 3 WHEN l.RevenueID = 'AF' THEN 4 ELSE 1 END
                WHEN l.DrCr IN ('C', 'P') THEN
                    CASE WHEN l.RevenueID IN ('PY', 'CP', 'PP', 'DP', 'SD') THEN 6
                         WHEN l.RevenueID IN ('FP', 'SF') THEN 11
                         WHEN l.RevenueID IN ('FD', 'PD') THEN 13
                         WHEN l.RevenueID IN ('66', 'WD') THEN 14
                         WHEN l.DrCr = 'P' THEN CASE WHEN l.ItemID <> '' THEN 12 ELSE 10 END
                         WHEN l.RevenueID = 'WT' THEN 7
                         WHEN l.RevenueID IN ('MC', 'SS', 'MN') THEN 8
                         WHEN l.RevenueID IN ('CD', 'XD', 'DS') THEN 9
                         ELSE 10 END
                ELSE 0 END
        LEFT JOIN Build_File..tbCoDiscountType d ON d.DiscountCode = l.RevenueID
        LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = l.AccountNum AND l.AccountNum <> IsNull(l.HospNum, '')
        UNION ALL
        SELECT 'O' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            kt.KindNo, kt.LineKind, kt.Part, kt.HospitalSign, kt.FeeSign, kt.Sign, kt.Side, kt.IsCredit,
            r.ItemName AS RevenueName, d.DiscountName, co.AccountNum AS CompanyAccount
        FROM Billing..tbBillOPDailyOut l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        LEFT JOIN Billing..tbVelkLineKind kt ON kt.KindNo = CASE
                WHEN l.RevenueID = 'AI' THEN 15
                WHEN l.RevenueID = 'MD' OR l.LGRP = 'F' OR r.LGRP = 'F' THEN CASE WHEN l.DrCr = 'C' THEN 12 ELSE 5 END
                WHEN l.DrCr = 'D' THEN CASE WHEN l.RevenueID = 'FP' THEN 2 WHEN l.RevenueID IN ('RV', '99') THEN 3 WHEN l.RevenueID = 'AF' THEN 4 ELSE 1 END
                WHEN l.DrCr IN ('C', 'P') THEN
                    CASE WHEN l.RevenueID IN ('PY', 'CP', 'PP', 'DP', 'SD') THEN 6
                         WHEN l.RevenueID IN ('FP', 'SF') THEN 11
                         WHEN l.RevenueID IN ('FD', 'PD') THEN 13
                         WHEN l.RevenueID IN ('66', 'WD') THEN 14
                         WHEN l.DrCr = 'P' THEN CASE WHEN l.ItemID <> '' THEN 12 ELSE 10 END
                         WHEN l.RevenueID = 'WT' THEN 7
                         WHEN l.RevenueID IN ('MC', 'SS', 'MN') THEN 8
                         WHEN l.RevenueID IN ('CD', 'XD', 'DS') THEN 9
                         ELSE 10 END
                ELSE 0 END
        LEFT JOIN Build_File..tbCoDiscountType d ON d.DiscountCode = l.RevenueID
        LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = l.AccountNum AND l.AccountNum <> IsNull(l.HospNum, '')
    ) k
