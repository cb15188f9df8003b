-- Per-item breakdown: admission 26042 of patient 100008, partitioned between INTELLICARE HMO
-- (HMO002), which takes the hospital charges (6,830.00), and BATANGAS POWER CORP. (CO0101),
-- which takes the surgeon's fee (5,000.00). The company's share of the fee is already
-- allocated item by item, so the HMO may take none of it.
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, AttendingDr1, CreditLine, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt, isPHIC, isAdjust, ControlNum, ARDate, LastUpdatedAR) VALUES ('26042', '100008', '11/16/2026 09:30', '11/19/2026 10:00', '11/19/2026 12:00', 'HMO002', '102', 27, 'D002', NULL, 'DEMO', 'CLERK', 'CLERK', 1, 0, 0, 0, 'C00542', '11/19/2026', '11/19/2026')
INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine, Remarks, PackageID, SeniorCitizen) VALUES ('26042', NULL, 'HMO AND EMPLOYER', NULL, 0)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR) VALUES ('26042', '100008', 'I', 'HMO002', '11/16/2026', '11/19/2026', '11/19/2026', '12/19/2026', '27', 0, 0, 0, 0, 1, '0', 'DEMO', '11/19/2026', '11/19/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26042', '100008', 'RB1119', 'RM', '102', 3, 4500.00, 'DEMO', '11/19/2026 08:00', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LocationID, LGRP) VALUES ('26042', '100008', 'C4201AR', 'PH', 'CEFUROXIME 750MG', 6, 1380.00, 'CLERK', '11/16/2026 16:00', '102', 'D', 'PHARM', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26042', '100008', 'C4202AR', 'LB', 'CBC', 1, 350.00, 'DEMO', '11/17/2026 09:10', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26042', '100008', 'C4203AR', 'XR', 'XR001', 1, 600.00, 'DEMO', '11/17/2026 11:40', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26042', '100008', NULL, 'MD', 'D002', 1, 5000.00, 'DEMO', '11/19/2026 09:00', '102', 'P', 'F')

INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, UserID,
    HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1)
VALUES ('26042', 'HMO002', 'CO0101', 6830, 5000, 'DEMO', 6830, 0, 0, 5000)

-- The company's allocation of the fee, and the summary line built from it.
INSERT INTO Billing..tbBillHMOChargesDetailed_TEMP (IDNum, RevenueID, ItemID, Description, Amount, PHIC, HMO, Excess, Discount, DrCr, LGRP, Payment, GroupKey, Accountnum, ExcessHMO, TransDate) VALUES ('26042', 'MD', 'D002', 'DR. AQUINO, TERESA', 5000.00, 0, 5000.00, 0, 0, 'P', 'F', 0, '', 'CO0101', 0, '11/20/2026 10:00')
INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Description, Amount, TransDate) VALUES ('26042', 'CO0101', 'MD', 'D002', 'DR. AQUINO, TERESA', 5000.00, '11/20/2026 10:00')
