-- Demo rows of the package deals: a normal-delivery package for women and an executive
-- check-up for both sexes, each with a gross price and a group of two laboratory tests of
-- which the package covers either; and a woman admitted in room 301 whose charges fall
-- partly inside the delivery package (room, blood count, blood sugar of the group, chest
-- x-ray) and partly outside it (medicines and supplies).
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName)
SELECT 'PK', 'PACKAGE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PK')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName)
SELECT 'EP', 'PACKAGE DEAL INCOME / DISCOUNT' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'EP')

INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Sex) VALUES ('MAT01', 'NORMAL DELIVERY PACKAGE', 'F')
INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Sex) VALUES ('CHK01', 'EXECUTIVE CHECK-UP PACKAGE', '')

INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'RA', '301', 'ROOM ACCOMMODATION', 1500.00, 2, '0', 9500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 300.00, 1, '0', 9500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'LB', 'LB002', 'URINALYSIS', 140.00, 1, '0', 9500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'LB', 'LB003', 'FASTING BLOOD SUGAR', 200.00, 1, 'G1', 9500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'LB', 'LB004', 'LIPID PROFILE', 750.00, 1, 'G1', 9500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'XR', 'XR001', 'CHEST PA', 500.00, 1, '0', 9500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('MAT01', 'US', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 2000.00, 1, '0', 9500.00)

INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('CHK01', 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 300.00, 1, '0', 3500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('CHK01', 'LB', 'LB002', 'URINALYSIS', 140.00, 1, '0', 3500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('CHK01', 'LB', 'LB003', 'FASTING BLOOD SUGAR', 200.00, 1, 'G2', 3500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('CHK01', 'LB', 'LB004', 'LIPID PROFILE', 750.00, 1, 'G2', 3500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('CHK01', 'XR', 'XR001', 'CHEST PA', 500.00, 1, '0', 3500.00)
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('CHK01', 'US', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 2000.00, 1, '0', 3500.00)

INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, Age, CivilStatus, HouseStreet, Barangay, ZipCode, TelNum, AccountNum, PatientStatus, DateCreated)
VALUES ('100281', 'MARCELO', 'TERESITA', 'DIONISIO', 'F', '03/14/1994', 'LUCENA CITY', 32, '2', '21 MABINI ST.', 'POBLACION', '4301', '0917-555-2810', 'PERSONAL', '', '11/20/2026')
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, AttendingDr1, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt, isPHIC, isAdjust, ControlNum, ARDate, LastUpdatedAR)
VALUES ('26281', '100281', '11/20/2026 06:00', '11/22/2026 14:00', '11/22/2026', '100281', '301', 32, 'D001', 'DEMO', 'CLERK', 'CLERK', 0, 0, 0, 0, 'C00281', '11/22/2026', '11/22/2026')
INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine, Remarks, PackageID, SeniorCitizen) VALUES ('26281', NULL, NULL, NULL, 0)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR)
VALUES ('26281', '100281', 'I', '100281', '11/20/2026', '11/22/2026', '11/22/2026', '12/22/2026', '32', 0, 0, 0, 0, 0, '0', 'DEMO', '11/22/2026', '11/22/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'RA2811', 'RA', '301', 1, 1500.00, 'DEMO', '11/20/2026 06:00', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'RA2812', 'RA', '301', 1, 1500.00, 'DEMO', '11/21/2026 00:05', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'LB2811', 'LB', 'LB001', 1, 300.00, 'DEMO', '11/20/2026 08:30', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'LB2812', 'LB', 'LB003', 1, 200.00, 'DEMO', '11/20/2026 08:30', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'XR2811', 'XR', 'XR001', 1, 500.00, 'DEMO', '11/20/2026 11:00', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'PH2811', 'PH', 'PH001', 6, 1110.00, 'DEMO', '11/21/2026 09:00', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'CS2811', 'CS', 'CS001', 2, 380.00, 'DEMO', '11/21/2026 10:00', '301', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26281', '100281', 'MD', 'D001', 1, 5000.00, 'DEMO', '11/22/2026 12:00', '301', 'P')
