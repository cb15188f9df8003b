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
CREATE VIEW vwVelkLedgerLines AS
    SELECT k.PatientType, k.LineID, k.IDNum, k.HospNum, k.RefNum, k.RevenueID, k.ItemID, k.Quantity, k.Amount, k.UserID,
        k.TransDate, k.DrCr, k.AccountNum, k.CutOffDate, k.LGRP, k.ConsolidatedFrom,
        CASE k.KindNo WHEN 1 THEN 'CHARGE' WHEN 2 THEN 'DISBURSEMENT' WHEN 3 THEN 'REFUND' WHEN 4 THEN 'TRANSFER'
             WHEN 5 THEN 'FEE' WHEN 6 THEN 'PAYMENT' WHEN 7 THEN 'TAX' WHEN 8 THEN 'MEDICARE' WHEN 9 THEN 'DISCOUNT'
             WHEN 10 THEN 'ADJUSTMENT' WHEN 11 THEN 'FEEPAYMENT' WHEN 12 THEN 'FEECREDIT' WHEN 13 THEN 'FEEDISCOUNT'
             WHEN 14 THEN 'FEETAX' WHEN 15 THEN 'MIRROR' ELSE 'NONE' END AS LineKind,
        CASE WHEN k.KindNo BETWEEN 1 AND 4 THEN k.Amount ELSE 0 END AS HospitalCharge,
        CASE WHEN k.KindNo = 6 THEN k.Amount ELSE 0 END AS HospitalPayment,
        CASE WHEN k.KindNo BETWEEN 7 AND 10 THEN k.Amount ELSE 0 END AS HospitalCredit,
        CASE WHEN k.KindNo = 5 THEN k.Amount ELSE 0 END AS FeeCharge,
        CASE WHEN k.KindNo = 11 THEN k.Amount ELSE 0 END AS FeePayment,
        CASE WHEN k.KindNo BETWEEN 12 AND 14 THEN k.Amount ELSE 0 END AS FeeCredit,
        -- (A column that tells several ranges apart names each kind, so that the kind is
        -- worked out once for it.)
        CASE k.KindNo WHEN 1 THEN k.Amount WHEN 2 THEN k.Amount WHEN 3 THEN k.Amount WHEN 4 THEN k.Amount
             WHEN 6 THEN -k.Amount WHEN 7 THEN -k.Amount WHEN 8 THEN -k.Amount WHEN 9 THEN -k.Amount WHEN 10 THEN -k.Amount ELSE 0 END AS HospitalAmount,
        CASE k.KindNo WHEN 5 THEN k.Amount WHEN 11 THEN -k.Amount WHEN 12 THEN -k.Amount WHEN 13 THEN -k.Amount WHEN 14 THEN -k.Amount ELSE 0 END AS FeeAmount,
        CASE k.KindNo WHEN 1 THEN k.Amount WHEN 2 THEN k.Amount WHEN 3 THEN k.Amount WHEN 4 THEN k.Amount WHEN 5 THEN k.Amount
             WHEN 6 THEN -k.Amount WHEN 7 THEN -k.Amount WHEN 8 THEN -k.Amount WHEN 9 THEN -k.Amount WHEN 10 THEN -k.Amount
             WHEN 11 THEN -k.Amount WHEN 12 THEN -k.Amount WHEN 13 THEN -k.Amount WHEN 14 THEN -k.Amount ELSE 0 END AS Balance,
        CASE WHEN k.KindNo BETWEEN 1 AND 5 THEN k.Amount ELSE 0 END AS Debit,
        CASE WHEN k.KindNo BETWEEN 6 AND 14 THEN k.Amount ELSE 0 END AS Credit,
        CASE k.KindNo WHEN 5 THEN k.ItemID WHEN 11 THEN k.ItemID WHEN 12 THEN k.ItemID WHEN 13 THEN k.ItemID WHEN 14 THEN k.ItemID END AS DoctorID,
        CASE k.KindNo WHEN 5 THEN 'F' WHEN 11 THEN 'F' WHEN 12 THEN 'F' WHEN 13 THEN 'F' WHEN 14 THEN 'F'
             WHEN 1 THEN 'H' WHEN 2 THEN 'H' WHEN 3 THEN 'H' WHEN 4 THEN 'H' WHEN 6 THEN 'H' WHEN 7 THEN 'H' WHEN 8 THEN 'H' WHEN 9 THEN 'H' WHEN 10 THEN 'H' ELSE '' END AS Side,
        CASE WHEN k.KindNo BETWEEN 6 AND 14 THEN 1 ELSE 0 END AS IsCredit
    FROM (
        -- The kind of each line, as a number ordered by side and sort, so that every column
        -- above asks one comparison of a number: 1-4 the hospital's debits (CHARGE,
        -- DISBURSEMENT, REFUND, TRANSFER), 5 FEE, 6 PAYMENT, 7-10 the hospital's other credits
        -- (TAX, MEDICARE, DISCOUNT, ADJUSTMENT), 11 FEEPAYMENT, 12-14 the fees' other credits
        -- (FEECREDIT, FEEDISCOUNT, FEETAX), 15 MIRROR, 0 NONE.
        -- A missing code, mark, item or group matches none of the tests, as an empty one.
        -- The charges, most of the lines, are told apart first.
        -- The kind is worked out inside each arm of the union, so that it is worked out once
        -- per line and not again for every column that reads it. The two arms are the same
        -- but for the patient type and the table: a change to one is made to both, and to the
        -- two of vwVelkHeadedLines.
        -- Only the columns the readers use: every column here is read for every line.
        SELECT 'I' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            CASE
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
                ELSE 0 END AS KindNo
        FROM Billing..tbBillDailyBill l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        UNION ALL
        SELECT 'O' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            CASE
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
                ELSE 0 END AS KindNo
        FROM Billing..tbBillOPDailyOut l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
    ) k

-- What an official receipt paid is found by its number on the ledger lines.
CREATE INDEX ixBillDailyBill_RefNum ON tbBillDailyBill (RefNum)
CREATE INDEX ixBillOPDailyOut_RefNum ON tbBillOPDailyOut (RefNum)

-- The ledger's lines with the heading a statement or certification gives each: its
-- revenue's name; a discount of the discount entry, whose code is its discount type's,
-- "DISCOUNT - " and that type's name; a payment of the hospital bill made on the patient's
-- own account (the line names no company: no account, the patient's hospital number) is a
-- payment, not a company's. Found by joins, so that a statement costs what its lines cost.
-- The columns are vwVelkLedgerLines' and the line's kind is worked out by the same rule,
-- written again here: the heading's joins stand inside each arm of the union, so that a
-- reader that groups or joins these lines still works out only one kind per line (read
-- through vwVelkLedgerLines, the union would sit inside a join and every column of every
-- line would be worked out first). A change to the kind rule is made to all four arms; a
-- test holds them alike.
CREATE VIEW vwVelkHeadedLines AS
    SELECT k.PatientType, k.LineID, k.IDNum, k.HospNum, k.RefNum, k.RevenueID, k.ItemID, k.Quantity, k.Amount, k.UserID,
        k.TransDate, k.DrCr, k.AccountNum, k.CutOffDate, k.LGRP, k.ConsolidatedFrom,
        CASE k.KindNo WHEN 1 THEN 'CHARGE' WHEN 2 THEN 'DISBURSEMENT' WHEN 3 THEN 'REFUND' WHEN 4 THEN 'TRANSFER'
             WHEN 5 THEN 'FEE' WHEN 6 THEN 'PAYMENT' WHEN 7 THEN 'TAX' WHEN 8 THEN 'MEDICARE' WHEN 9 THEN 'DISCOUNT'
             WHEN 10 THEN 'ADJUSTMENT' WHEN 11 THEN 'FEEPAYMENT' WHEN 12 THEN 'FEECREDIT' WHEN 13 THEN 'FEEDISCOUNT'
             WHEN 14 THEN 'FEETAX' WHEN 15 THEN 'MIRROR' ELSE 'NONE' END AS LineKind,
        CASE WHEN k.KindNo BETWEEN 1 AND 4 THEN k.Amount ELSE 0 END AS HospitalCharge,
        CASE WHEN k.KindNo = 6 THEN k.Amount ELSE 0 END AS HospitalPayment,
        CASE WHEN k.KindNo BETWEEN 7 AND 10 THEN k.Amount ELSE 0 END AS HospitalCredit,
        CASE WHEN k.KindNo = 5 THEN k.Amount ELSE 0 END AS FeeCharge,
        CASE WHEN k.KindNo = 11 THEN k.Amount ELSE 0 END AS FeePayment,
        CASE WHEN k.KindNo BETWEEN 12 AND 14 THEN k.Amount ELSE 0 END AS FeeCredit,
        CASE k.KindNo WHEN 1 THEN k.Amount WHEN 2 THEN k.Amount WHEN 3 THEN k.Amount WHEN 4 THEN k.Amount
             WHEN 6 THEN -k.Amount WHEN 7 THEN -k.Amount WHEN 8 THEN -k.Amount WHEN 9 THEN -k.Amount WHEN 10 THEN -k.Amount ELSE 0 END AS HospitalAmount,
        CASE k.KindNo WHEN 5 THEN k.Amount WHEN 11 THEN -k.Amount WHEN 12 THEN -k.Amount WHEN 13 THEN -k.Amount WHEN 14 THEN -k.Amount ELSE 0 END AS FeeAmount,
        CASE k.KindNo WHEN 1 THEN k.Amount WHEN 2 THEN k.Amount WHEN 3 THEN k.Amount WHEN 4 THEN k.Amount WHEN 5 THEN k.Amount
             WHEN 6 THEN -k.Amount WHEN 7 THEN -k.Amount WHEN 8 THEN -k.Amount WHEN 9 THEN -k.Amount WHEN 10 THEN -k.Amount
             WHEN 11 THEN -k.Amount WHEN 12 THEN -k.Amount WHEN 13 THEN -k.Amount WHEN 14 THEN -k.Amount ELSE 0 END AS Balance,
        CASE WHEN k.KindNo BETWEEN 1 AND 5 THEN k.Amount ELSE 0 END AS Debit,
        CASE WHEN k.KindNo BETWEEN 6 AND 14 THEN k.Amount ELSE 0 END AS Credit,
        CASE k.KindNo WHEN 5 THEN k.ItemID WHEN 11 THEN k.ItemID WHEN 12 THEN k.ItemID WHEN 13 THEN k.ItemID WHEN 14 THEN k.ItemID END AS DoctorID,
        CASE k.KindNo WHEN 5 THEN 'F' WHEN 11 THEN 'F' WHEN 12 THEN 'F' WHEN 13 THEN 'F' WHEN 14 THEN 'F'
             WHEN 1 THEN 'H' WHEN 2 THEN 'H' WHEN 3 THEN 'H' WHEN 4 THEN 'H' WHEN 6 THEN 'H' WHEN 7 THEN 'H' WHEN 8 THEN 'H' WHEN 9 THEN 'H' WHEN 10 THEN 'H' ELSE '' END AS Side,
        CASE WHEN k.KindNo BETWEEN 6 AND 14 THEN 1 ELSE 0 END AS IsCredit,
        CASE WHEN k.KindNo = 6 AND k.CompanyAccount IS NULL
             THEN IsNull((SELECT py.ItemName FROM Build_File..tbCoRevenueCode py WHERE py.RevenueID = 'PY'), 'PAYMENT')
             ELSE IsNull(k.RevenueName, IsNull('DISCOUNT - ' + RTrim(k.DiscountName), k.RevenueID)) END AS Heading
    FROM (
        SELECT 'I' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            CASE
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
                ELSE 0 END AS KindNo,
            r.ItemName AS RevenueName, d.DiscountName, co.AccountNum AS CompanyAccount
        FROM Billing..tbBillDailyBill l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        LEFT JOIN Build_File..tbCoDiscountType d ON d.DiscountCode = l.RevenueID
        LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = l.AccountNum AND l.AccountNum <> IsNull(l.HospNum, '')
        UNION ALL
        SELECT 'O' AS PatientType, l.LineID, l.IDNum, l.HospNum, l.RefNum, l.RevenueID, l.ItemID, l.Quantity,
            IsNull(l.Amount, 0) AS Amount, l.UserID, l.TransDate, l.DrCr, l.AccountNum, l.CutOffDate, l.LGRP, l.ConsolidatedFrom,
            CASE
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
                ELSE 0 END AS KindNo,
            r.ItemName AS RevenueName, d.DiscountName, co.AccountNum AS CompanyAccount
        FROM Billing..tbBillOPDailyOut l
        LEFT JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = l.RevenueID
        LEFT JOIN Build_File..tbCoDiscountType d ON d.DiscountCode = l.RevenueID
        LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = l.AccountNum AND l.AccountNum <> IsNull(l.HospNum, '')
    ) k
