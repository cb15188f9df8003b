-- Demo rows of the discount computation: the revenue codes it lists, the preset rates of the
-- employee discount (with a room-accommodation rule and a per-item rate) beside the
-- person-with-disability discount, which has none, and a senior in-patient (flagged, with
-- a senior-citizen ID) in room 201 whose bill holds room accommodation over four days,
-- laboratory, x-ray, medicines and supplies, two doctors' fees and the PHIC share of the
-- room and the medicines.
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName)
SELECT 'RA', 'ROOM ACCOMMODATION' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'RA')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName)
SELECT 'CS', 'CENTRAL SUPPLY' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'CS')

INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate, isOPD, isWard, issemiPrivate, isPrivate, isSuite, NoofDays, BeyondDiscount)
VALUES ('EM', 'RA', 20, 'Y', 20, 0, 1, 0, 0, 0, 3, 50)
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'LB', 10, 'N', 25)
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'XR', 10, 'N', 10)
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'PH', 5, 'Y', 5)
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'CS', 5, 'N', 5)
INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) VALUES ('EM', 'MD', 10, 'N', 10)
INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('EM', 'LB', 'LB001', 30)

INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, Age, CivilStatus, HouseStreet, Barangay, ZipCode, TelNum, AccountNum, PatientStatus, SeniorCitizenID, DateCreated)
VALUES ('100561', 'VILLAREAL', 'CONSUELO', 'BAUTISTA', 'F', '05/10/1950', 'SAN PABLO CITY', 76, '3', '8 RIZAL ST.', 'POBLACION', '4217', '0917-555-1901', 'PERSONAL', '', 'SC-0421-2019', '11/02/2026')
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, AttendingDr1, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt, isPHIC, isAdjust, ControlNum, ARDate, LastUpdatedAR)
VALUES ('26901', '100561', '11/02/2026 09:00', '11/05/2026 15:00', '11/05/2026', '100561', '201', 76, 'D001', 'DEMO', 'CLERK', 'CLERK', 0, 0, 1, 0, 'C00901', '11/05/2026', '11/05/2026')
INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine, Remarks, PackageID, SeniorCitizen) VALUES ('26901', NULL, NULL, NULL, 1)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR)
VALUES ('26901', '100561', 'I', '100561', '11/02/2026', '11/05/2026', '11/05/2026', '12/05/2026', '76', 0, 0, 0, 0, 0, '0', 'DEMO', '11/05/2026', '11/05/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'RA', '201', 1, 2500.00, 'DEMO', '11/02/2026 09:00', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'RA', '201', 1, 2500.00, 'DEMO', '11/03/2026 00:05', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'RA', '201', 1, 2500.00, 'DEMO', '11/04/2026 00:05', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'RA', '201', 1, 2500.00, 'DEMO', '11/05/2026 00:05', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'LB', 'LB001', 1, 850.00, 'DEMO', '11/02/2026 10:30', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'LB', 'LB002', 1, 420.00, 'DEMO', '11/03/2026 08:00', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'XR', 'XR001', 1, 1200.00, 'DEMO', '11/02/2026 13:00', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'PH', 'PH001', 10, 1850.00, 'DEMO', '11/03/2026 09:00', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'PH', 'PH002', 4, 640.00, 'DEMO', '11/04/2026 09:00', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'CS', 'CS001', 2, 380.00, 'DEMO', '11/02/2026 11:00', '201', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'MD', 'D001', 1, 6000.00, 'DEMO', '11/05/2026 12:00', '201', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26901', '100561', 'MD', 'D002', 1, 2500.00, 'DEMO', '11/05/2026 12:00', '201', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26901', '100561', 'PHIC0901', 'MC', 'RA', 1, 3000.00, 'DEMO', '11/05/2026 16:00', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26901', '100561', 'PHIC0901', 'MC', 'PH', 1, 500.00, 'DEMO', '11/05/2026 16:00', 'C')
-- The next hospital number issued follows the senior's.
UPDATE Patient_Data..tbAdmLastNumber SET LastHospNum = 100561 WHERE LastHospNum < 100561
