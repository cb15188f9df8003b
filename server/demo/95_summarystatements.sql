-- Summarized statements: the HMO charges of admission 26011 (MEDICARD, with INTELLICARE as
-- its second HMO), the PHIC member of admissions 26017 and 26019, and a package on 26019.
INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Amount, SecondaryAccount, PrimaryInCost, SecondaryInCost, TransDate, UserID) VALUES ('26011', 'HMO001', 'B5', 'ROOM AND BOARD', 5000.00, 'HMO002', 0, 0, '05/21/2026 10:00', 'DEMO')
INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Amount, SecondaryAccount, PrimaryInCost, SecondaryInCost, TransDate, UserID) VALUES ('26011', 'HMO001', 'MD', 'D002', 2000.00, 'HMO002', 0, 0, '05/21/2026 10:00', 'DEMO')
INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Amount, SecondaryAccount, PrimaryInCost, SecondaryInCost, TransDate, UserID) VALUES ('26011', 'HMO002', 'B5', 'ROOM AND BOARD', 1500.00, NULL, 0, 0, '05/21/2026 10:05', 'DEMO')

INSERT INTO Billing..tbBillPHICMember (IDNum, MemberName, MemAddress, MedicareType, Diagnosis) VALUES ('26017', 'O''BRIEN, ERNESTO', '45 RIZAL ST. POBLACION LIPA CITY, BATANGAS 4217', 'NHIP', 'COMMUNITY-ACQUIRED PNEUMONIA')
INSERT INTO Billing..tbBillPHICMember (IDNum, MemberName, MemAddress, MedicareType, Diagnosis) VALUES ('26019', 'MABINI, ERNESTO', '12 BONIFACIO ST. SAN JOSE, BATANGAS 4227', 'NHIP', 'ACUTE GASTROENTERITIS')
UPDATE Patient_Data..tbPatient2 SET PackageID = 'PK002' WHERE IDNum = '26019'
