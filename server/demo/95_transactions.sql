-- Demo rows of transaction entry: how the revenue codes' lines are kept (charges with and
-- without items, the examination sections, doctors' fees, company, payment and
-- disbursement lines), more charge items priced for every rate class, an admission's
-- receivable disbursement that a correction finds, and a doctor paid by official receipt.

UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = 'LAB', DrCr = 'D', LGRP = 'H', ARCode = 'ARLB', ARAdjustCode = 'AJLB' WHERE RevenueID = 'LB'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = 'XRAY', DrCr = 'D', LGRP = 'H', ARCode = 'ARXR', ARAdjustCode = 'AJXR' WHERE RevenueID = 'XR'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = 'US', DrCr = 'D', LGRP = 'H', ARCode = 'ARUS', ARAdjustCode = 'AJUS' WHERE RevenueID = 'US'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'Y', SearchInventory = 1, LocationID = 'PHARM', DrCr = 'D', LGRP = 'H', ARCode = 'ARPH', ARAdjustCode = 'AJPH' WHERE RevenueID = 'PH'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'D', LGRP = 'H', ARCode = 'ARRM', ARAdjustCode = 'AJRM' WHERE RevenueID = 'RM'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'P', LGRP = 'F', ARCode = 'ARMD', ARAdjustCode = 'AJMD' WHERE RevenueID = 'MD'

INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode)
SELECT 'EL', 'ECG', 'N', 0, 'HEART', 'D', 'H', 'AREL', 'AJEL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'EL')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode)
SELECT 'CP', 'CHARGE TO COMPANY', 'N', 0, '', 'C', 'T', 'ARCP', 'AJCP' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'CP')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode)
SELECT 'FP', 'FUND DISBURSEMENT', 'N', 0, '', 'D', 'D', 'ARFP', 'AJFP' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'FP')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode)
SELECT 'PY', 'PAYMENT', 'N', 0, '', 'C', 'P', 'ARPY', 'AJPY' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PY')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode)
SELECT 'PD', 'DOCTOR''S FEE PAYMENT', 'N', 0, '', 'P', 'S', 'ARPD', 'AJPD' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PD')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode)
SELECT 'FM', 'TRANSFER TO FAMILY MEMBER', 'N', 0, '', 'C', 'T', 'ARFM', 'AJFM' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'FM')

INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('LB', 'LB004', 'LIPID PROFILE', 'CHE', 650, 675, 700, 725, 750, 775, 800, 825.456)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('EL', 'EL002', '12-LEAD ECG', 350, 375, 400, 425, 450, 475, 500, 525)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('LB', 'LBX01', 'BLOOD TYPING (OUTSIDE REQUEST)', 150, 150, 160, 160, 170, 170, 180, 180)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('PH', 'PH001', 'PARACETAMOL 500MG TAB', 5, 5, 6, 6, 7, 7, 8, 8)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('PH', 'PH002', 'IV FLUID (PRICED AT DISPENSING)', 0, 0, 0, 0, 0, 0, 0, 0)

-- A refund of admission 26014 made as a receivable disbursement.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, PostingCode, AccountNum, ARDisbursement, ARDisbursementDate, Lgrp)
VALUES ('26014', '100022', 'C900AR', 'FP', NULL, 1, 1200.00, 'DEMO', '06/20/2026', '201', 'D', 'ARFP', 'CO0102', 'AR', '06/20/2026', 'D')
-- Doctor D005's fee on admission 26019 was paid by official receipt.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, PostingCode, AccountNum, Lgrp)
VALUES ('26019', '100022', 'OR77001', 'PD', 'D005', 1, 1500.00, 'DEMO', '09/20/2026', '201', 'P', 'ARPD', '100022', 'S')
UPDATE Billing..tbBillDailyBill SET Lgrp = 'F' WHERE RevenueID = 'MD' AND Lgrp IS NULL
