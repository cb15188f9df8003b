-- Site RVW's employee lists and reports: employee VILLANUEVA's unpaid admission with the
-- fees of two doctors and a salary deduction already credited, a second doctor's fee on
-- DELA ROSA's admission 26016, and medicines charged under the medicine-benefit account
-- MED001 (class "S").
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt) VALUES ('26351', '100012', '10/05/2026 09:00', '10/09/2026 11:00', '10/09/2026', 'EMP002', '201', 'DEMO', 'CLERK', 'CLERK', 0, 0)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, isMultiple, AccountStatus, UserID) VALUES ('26351', '100012', 'I', 'EMP002', '10/05/2026', '10/09/2026 11:00', '10/09/2026', 0, '0', 'DEMO')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26351', '100012', NULL, 'B5', NULL, 1, 12450.00, 'DEMO', '10/09/2026', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26351', '100012', NULL, 'MD', 'D001', 1, 3000.00, 'DEMO', '10/09/2026', '201', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26351', '100012', NULL, 'MD', 'D004', 1, 2500.00, 'DEMO', '10/09/2026', '201', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, PostingCode, Lgrp) VALUES ('26351', '100012', 'SD26-0103', 'SD', NULL, 1, 1000.00, 'DEMO', '11/30/2026', '201', 'C', '1130-01', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26016', '100001', NULL, 'MD', 'D004', 1, 2000.00, 'DEMO', '07/24/2026', '102', 'P')

INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26009', '100022', 'PH-26009', 'PH', NULL, 1, 1850.00, 'DEMO', '05/12/2026', 'WARD1', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26018', '100015', 'PH-26018', 'PH', NULL, 1, 2275.50, 'DEMO', '09/21/2026', 'WARD1', 'D')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('P0000108', '100003', 'PH-P108', 'PH', NULL, 1, 640.00, 'DEMO', '05/18/2026', 'OPD', 'D')
