-- Demo rows of the pickers and the outside components' look-ups: vendors of the accounting
-- side, how the revenue codes are kept, examination and other charge items of the
-- sections, section heads, approving officers, remarks, barangays, departments, and the
-- lump-sum batch of the DEMO user. Rows of files that other areas also fill are added
-- only when missing.

INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('V0001', 'SANTIAGO, RAMON L. MD', '12 MABINI ST.', 'POBLACION', '0917-555-2001', '', 'LIPA CITY', 'BATANGAS', '4217', '123-456-789-000', 'DR. RAMON SANTIAGO', '2010-01', '', 'D', 'W10', 'SANTIAGO', 'RAMON', 'L', 1, 1, 30, 10, 0, 0)
INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('V0002', 'AQUINO, TERESA M. MD', '45 RIZAL AVE.', 'SAN JOSE', '0917-555-2002', '', 'BATANGAS CITY', 'BATANGAS', '4200', '234-567-890-000', 'DR. TERESA AQUINO', '2010-01', '', 'D', 'W10', 'AQUINO', 'TERESA', 'M', 1, 1, 30, 10, 0, 0)
INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('V0003', 'O''BRIEN, PATRICK J. MD', '88 AGUINALDO ST.', 'BANAY-BANAY', '0917-555-2003', '', 'MANILA', 'METRO MANILA', '1000', '345-678-901-000', 'DR. PATRICK O''BRIEN', '2010-01', '', 'D', 'W15', 'O''BRIEN', 'PATRICK', 'J', 1, 1, 30, 15, 0, 0)
INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('V0004', 'SANTOS, JOSE R. MD', '7 P. BURGOS ST.', 'STA. CRUZ', '0917-555-2004', '', 'CALAMBA CITY', 'LAGUNA', '4027', '456-789-012-000', 'DR. JOSE SANTOS', '2010-01', '', 'D', 'W10', 'SANTOS', 'JOSE', 'R', 1, 1, 30, 10, 0, 0)
INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('V0005', 'SANTOS MEDICAL SUPPLY', 'NATIONAL HIGHWAY', '', '043-756-1000', '001-222-333-000', 'LIPA CITY', 'BATANGAS', '4217', '001-222-333-000', 'ELENA SANTOS', '2020-01', '043-756-1001', 'S', 'W01', '', '', '', 1, 2, 60, 1, 12, 0)
INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('DO001', 'CRUZ, MARIBEL A.', 'TARVEN DEMO MEDICAL CENTER', '', '', '', 'LIPA CITY', 'BATANGAS', '4217', '', 'MARIBEL CRUZ', '1010-01', '', 'C', '', 'CRUZ', 'MARIBEL', 'A', 1, 0, 0, 0, 0, 0)
INSERT INTO ACCOUNTING..VEND (VENDORID, COMPANY, ADDR1, ADDR2, PHONE, VAT, CITY, PROV, ZIP, TIN, CONTACT, ACCT, FAX, CLASS, WTAX, LASTNAME, FIRSTNAME, MIDDLENAME, Active, APType, APTerm, WTXRate, VATRate, INRate)
VALUES ('DO002', 'PADILLA, ERNESTO B.', 'TARVEN DEMO MEDICAL CENTER', '', '', '', 'LIPA CITY', 'BATANGAS', '4217', '', 'ERNESTO PADILLA', '1010-01', '', 'C', '', 'PADILLA', 'ERNESTO', 'B', 1, 0, 0, 0, 0, 0)

-- Revenue codes as the charge lines use them.
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'AU', 'AUDIOMETRY' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'AU')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'CT', 'CT SCAN' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'CT')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'HS', 'HEART STATION' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'HS')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'NU', 'NUCLEAR MEDICINE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'NU')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'PT', 'PHYSICAL THERAPY' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PT')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'PA', 'PULMONARY' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PA')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'EL', 'ELECTROENCEPHALOGRAPHY' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'EL')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'SD', 'SALARY DEDUCTION' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'SD')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'SF', 'SALARY DEDUCTION - PROF. FEE' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'SF')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'CP', 'COMPANY PAYMENT' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'CP')

UPDATE Build_File..tbCoRevenueCode SET WithItems = 'Y', SearchInventory = 0, LocationID = '', DrCr = 'D', LGRP = 'H', ARCode = '1130-01', ARAdjustCode = '1130-91'
WHERE RevenueID IN ('LB', 'XR', 'US', 'AU', 'CT', 'HS', 'NU', 'PT', 'PA', 'EL')
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'Y', SearchInventory = 1, LocationID = 'PHARM', DrCr = 'D', LGRP = 'H', ARCode = '1130-02', ARAdjustCode = '1130-92' WHERE RevenueID = 'PH'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'D', LGRP = 'H', ARCode = '1130-03', ARAdjustCode = '1130-93' WHERE RevenueID IN ('RM', 'B5', 'RN')
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'P', LGRP = 'F', ARCode = '2110-01', ARAdjustCode = '2110-91' WHERE RevenueID = 'MD'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'P', LGRP = 'P', ARCode = '1130-01', ARAdjustCode = '1130-91' WHERE RevenueID IN ('SD', 'SF', 'CP', 'PY')

-- Examinations of the sections that the look-ups list by section.
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'AU', 'AU001', 'PURE TONE AUDIOMETRY', 'GEN', 800, 800, 850, 850, 900, 900, 950, 950 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'AU' AND ExamID = 'AU001')
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'CT', 'CT001', 'CT SCAN - HEAD (PLAIN)', 'GEN', 4500, 4500, 4800, 4800, 5000, 5000, 5200, 5200 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'CT' AND ExamID = 'CT001')
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'HS', 'HS001', 'ELECTROCARDIOGRAM (ECG)', 'GEN', 350, 350, 375, 375, 400, 400, 425, 425 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'HS' AND ExamID = 'HS001')
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'HS', 'HS002', '2D ECHOCARDIOGRAPHY', 'GEN', 2500, 2500, 2650, 2650, 2800, 2800, 2950, 2950 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'HS' AND ExamID = 'HS002')
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'NU', 'NU001', 'THYROID SCAN', 'GEN', 3200, 3200, 3400, 3400, 3600, 3600, 3800, 3800 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'NU' AND ExamID = 'NU001')
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'PT', 'PT001', 'THERAPEUTIC EXERCISE', 'GEN', 450, 450, 475, 475, 500, 500, 525, 525 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'PT' AND ExamID = 'PT001')
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
SELECT 'PA', 'PA001', 'PULMONARY FUNCTION TEST', 'GEN', 1200, 1200, 1275, 1275, 1350, 1350, 1425, 1425 WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoExam WHERE RevenueID = 'PA' AND ExamID = 'PA001')

-- Other charge items, by revenue code.
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('LB', 'LBO01', 'BLOOD TYPING', 150, 150, 160, 160, 170, 170, 180, 180)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('LB', 'LBO02', 'SPECIMEN HANDLING FEE', 50, 50, 50, 50, 60, 60, 60, 60)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('HS', 'HSO01', 'ECG TRACING COPY', 100, 100, 110, 110, 120, 120, 130, 130)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('HS', 'HSO02', 'HOLTER MONITOR SUPPLIES', 800, 800, 850, 850, 900, 900, 950, 950)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('XR', 'XRO01', 'FILM REPRINT', 120, 120, 120, 120, 150, 150, 150, 150)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('EL', 'EL001', 'ROUTINE EEG', 1800, 1800, 1900, 1900, 2000, 2000, 2100, 2100)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('RM', 'RM001', 'EXTRA BED', 300, 300, 300, 300, 350, 350, 350, 350)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('RM', 'RM002', 'OXYGEN PER HOUR', 125.456, 125.456, 130, 130, 135, 135, 140, 140)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('SD', 'SD001', 'SALARY DEDUCTION - HOSPITAL BILL', 0, 0, 0, 0, 0, 0, 0, 0)
INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('SF', 'SF001', 'SALARY DEDUCTION - PROFESSIONAL FEE', 0, 0, 0, 0, 0, 0, 0, 0)

INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH01', 'ROSARIO M. VILLAR', 'CREDIT AND COLLECTION SUPERVISOR', 'Y')
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH02', 'BENIGNO P. SORIANO', 'CHIEF ACCOUNTANT', 'Y')
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH03', 'CORAZON D. LEGARDA', 'FINANCE MANAGER', 'N')

INSERT INTO Billing..tbVelkApprovingOfficer (ApprovedBy, ApproveByName, Status) VALUES ('AP01', 'ROSARIO M. VILLAR', 'Y')
INSERT INTO Billing..tbVelkApprovingOfficer (ApprovedBy, ApproveByName, Status) VALUES ('AP02', 'LEONORA S. DIZON', 'Y')

INSERT INTO Billing..tbVelkRemarks (RemarkCode, Remark) VALUES ('R01', 'WRONG ALLOCATION')
INSERT INTO Billing..tbVelkRemarks (RemarkCode, Remark) VALUES ('R02', 'OVERPAYMENT')
INSERT INTO Billing..tbVelkRemarks (RemarkCode, Remark) VALUES ('R03', 'CANCELLED RECEIPT')

INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z01', 'POBLACION')
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z02', 'SAN JOSE')
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z03', 'STA. CRUZ')
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z04', 'BAGONG SILANG')
INSERT INTO Build_File..tbCoBarangay (Zone, Barangay) VALUES ('Z05', 'SAN ISIDRO')

INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('ACCT', 'ACCOUNTING')
INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('BILL', 'BILLING')
INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('CC', 'CREDIT AND COLLECTION')
INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('LAB', 'LABORATORY')
INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('NURS', 'NURSING SERVICE')
INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('RAD', 'RADIOLOGY')

-- The DEMO user's lump-sum batch of the account CO0101.
INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
VALUES ('DEMO', '26004', 'I', 'CO0101', 'MABINI, APOLINARIO LUNA', 6424.00, 4000.00, '00004730', 0)
INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
VALUES ('DEMO', '26013', 'I', 'CO0101', 'VILLANUEVA, LIZA CRUZ', 5200.00, 2500.00, '00004730', 0)
INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
VALUES ('DEMO', '26022', 'I', 'CO0101', 'O''BRIEN, KATHLEEN SANTOS', 3100.00, 1500.00, '00004730', 500.00)
INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
VALUES ('DEMO', 'P0000103', 'O', 'CO0101', 'TAN, CARLOS LIM', 850.00, 500.00, NULL, 0)
INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, PxName, HospFee, MedFee, InvoiceNum, FP)
VALUES ('DEMO', 'P0000112', 'O', 'CO0101', 'LUNA, JUANA BONIFACIO', 1200.00, 0, NULL, 0)
