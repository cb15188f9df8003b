-- Bill breakdown: the medicare categories of the revenues, and admission 26040 of patient
-- 100008, paid by INTELLICARE HMO (HMO002): a room with its PHIC benefit, drugs issued from
-- the pharmacy (one partly returned), laboratory and x-ray tests with a discount, an
-- operating room, a clinic rental without a category, two doctors' fees, and the HMO marks
-- of its lines with one locked.
UPDATE Build_File..tbCoRevenueCode SET MedicareType = '1' WHERE RevenueID = 'RM'
UPDATE Build_File..tbCoRevenueCode SET MedicareType = '2' WHERE RevenueID = 'PH'
UPDATE Build_File..tbCoRevenueCode SET MedicareType = '3' WHERE RevenueID IN ('LB', 'XR', 'US', 'CT', 'HS', 'NU', 'PT', 'PA', 'EL', 'AU')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, SearchInventory, LocationID, DrCr, LGRP, MedicareType)
SELECT 'OR', 'OPERATING ROOM', 'N', 0, '', 'D', 'H', '4' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'OR')

INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, AttendingDr1, CreditLine, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt, isPHIC, isAdjust, ControlNum, ARDate, LastUpdatedAR) VALUES ('26040', '100008', '11/02/2026 14:05', '11/05/2026 10:00', '11/05/2026 12:00', 'HMO002', '102', 27, 'D002', NULL, 'DEMO', 'CLERK', 'CLERK', 0, 0, 1, 0, 'C00540', '11/05/2026', '11/05/2026')
INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine, Remarks, PackageID, SeniorCitizen) VALUES ('26040', NULL, 'HMO ADMISSION', NULL, 0)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR) VALUES ('26040', '100008', 'I', 'HMO002', '11/02/2026', '11/05/2026', '11/05/2026', '12/05/2026', '27', 0, 0, 0, 0, 0, '0', 'DEMO', '11/05/2026', '11/05/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', 'RB1102', 'RM', '102', 3, 4500.00, 'DEMO', '11/05/2026 08:00', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LocationID, LGRP) VALUES ('26040', '100008', 'C4001AR', 'PH', 'CEFUROXIME 750MG', 6, 1380.00, 'CLERK', '11/02/2026 16:00', '102', 'D', 'PHARM', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LocationID, LGRP) VALUES ('26040', '100008', 'C4002AR', 'PH', 'PARACETAMOL 500MG', 10, 45.00, 'CLERK', '11/02/2026 18:00', '102', 'D', 'PHARM', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LocationID, LGRP) VALUES ('26040', '100008', 'C4002AR', 'PH', 'PARACETAMOL 500MG', 2, 9.00, 'CLERK', '11/03/2026 08:00', '102', 'C', 'PHARM', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', 'C4003AR', 'LB', 'CBC', 1, 350.00, 'DEMO', '11/03/2026 09:10', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', 'C4004AR', 'XR', 'XR001', 1, 600.00, 'DEMO', '11/03/2026 11:40', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', 'C4005AR', 'OR', NULL, 1, 12000.00, 'DEMO', '11/03/2026 14:00', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', 'C4006AR', 'RN', NULL, 1, 500.00, 'DEMO', '11/04/2026 10:00', '102', 'D', 'H')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', NULL, 'MD', 'D002', 1, 8000.00, 'DEMO', '11/05/2026 09:00', '102', 'P', 'F')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) VALUES ('26040', '100008', NULL, 'MD', 'D003', 1, 3500.00, 'DEMO', '11/05/2026 09:00', '102', 'P', 'F')
INSERT INTO Billing..tbBillMedicareShare (IDNum, MedicareType, PHIC) VALUES ('26040', '1', 1500.00)
INSERT INTO Billing..tbBillMedicareShare (IDNum, MedicareType, PHIC) VALUES ('26040', '4', 4000.00)
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, ItemID, Amount, PHIC, Discount, ControlNum, AccountNum, TransDate, UserID) VALUES ('26040', 'I', 'CF', 'LABORATORY', 'LB', 'CBC', 350.00, 0, 35.00, 'D00040', 'HMO002', '11/05/2026', 'DEMO')

-- The HMO marks of its lines: the room for the HMO, the x-ray locked.
INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, TransDate, Quantity, Amount, isHMO) VALUES ('26040', 'RB1102', 'RM', '102', '11/05/2026 08:00', 3, 4500.00, '1')
INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, TransDate, Quantity, Amount, isHMO) VALUES ('26040', 'C4004AR', 'XR', 'XR001', '11/03/2026 11:40', 1, 600.00, '2')
