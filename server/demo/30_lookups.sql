-- Demo rows of the look-up windows: doctors, revenue codes, doctors' categories and fee
-- items, charge items and the paying accounts of a partitioned admission. Rows of files
-- that other areas also fill are added only when missing.

INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
SELECT '0012', 'REYES', 'ANTONIO', 'CRUZ' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = '0012')
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
SELECT '0045', 'SANTIAGO', 'MARIA', 'LOPEZ' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = '0045')
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
SELECT '0101', 'SANTOS', 'JOSE', 'RAMOS' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = '0101')
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
SELECT '0150', 'DELA CRUZ', 'LOURDES', 'GARCIA' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = '0150')
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
SELECT '0207', 'VILLANUEVA', 'RAFAEL', 'TAN' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoDoctor WHERE DoctorID = '0207')

INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('XR', 'X-RAY')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('US', 'ULTRASOUND')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('PH', 'PHARMACY')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('RM', 'ROOM AND BOARD')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('MD', 'PROFESSIONAL FEE')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('RN', 'CLINIC RENTAL')

INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('1', 'ATTENDING PHYSICIAN')
INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('2', 'ANESTHESIOLOGIST')
INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('3', 'SURGEON')
INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('4', 'ASSISTANT SURGEON')
INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('5', 'REFERRING PHYSICIAN')

INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (1, '0012', 'CONSULTATION', 500)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (2, '0012', 'DAILY VISIT', 800)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (3, '0012', 'ECG READING', 350)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (4, '0045', 'CONSULTATION', 600)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (5, '0045', 'CESAREAN SECTION', 25000)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (6, '0045', 'NORMAL DELIVERY', 15000)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (7, '0101', 'APPENDECTOMY', 30000)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (8, '0150', 'GENERAL ANESTHESIA', 9000)

INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('LB', 'LB001', 'COMPLETE BLOOD COUNT', 'HEM', 250, 250, 275, 275, 300, 300, 325, 325)
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('LB', 'LB002', 'URINALYSIS', 'CM', 120, 120, 130, 130, 140, 140, 150, 150)
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('LB', 'LB003', 'FASTING BLOOD SUGAR', 'CHE', 180, 180, 190, 190, 200, 200, 210, 210)
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('XR', 'XR001', 'CHEST PA', 'GEN', 450, 450, 480, 480, 500, 500, 520, 520)
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('US', 'US001', 'WHOLE ABDOMEN ULTRASOUND', 'GEN', 1800, 1800, 1900, 1900, 2000, 2000, 2100, 2100)

INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('HEM', 'LB', 'HEMATOLOGY')
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('CM', 'LB', 'CLINICAL MICROSCOPY')
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('CHE', 'LB', 'CHEMISTRY')
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('GEN', 'XR', 'GENERAL RADIOGRAPHY')
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('GEN', 'US', 'GENERAL ULTRASOUND')

-- Fee items of the doctors that the demo admissions name.
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (20, 'D001', 'CONSULTATION', 700)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (21, 'D001', 'DAILY VISIT', 1000)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (22, 'D002', 'CONSULTATION', 800)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (23, 'D002', 'SPINAL ANESTHESIA', 8000)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (24, 'D003', 'CHOLECYSTECTOMY', 35000)
INSERT INTO Build_File..tbCoDoctorBill (DoctorBillID, DoctorID, Description, Amount) VALUES (25, 'D003', 'CONSULTATION', 900)

-- Admission 26002 is shared between its HMO and the patient's employer.
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount,
    UserID, HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1)
SELECT '26002', 'HMO001', 'CO0101', 6000, 3462, 'DEMO', 4000, 962, 2000, 2500
WHERE EXISTS (SELECT 1 FROM Billing..tbVelkMaster WHERE IDNum = '26002')
UPDATE Billing..tbVelkMaster SET isMultiple = 1
WHERE IDNum = '26002' AND EXISTS (SELECT 1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26002')
UPDATE Patient_Data..tbPatient SET isMultiple = 1
WHERE IDNum = '26002' AND EXISTS (SELECT 1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26002')
