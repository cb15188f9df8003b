-- Demo rows of the main window's own reports: payments that settle some accounts (the
-- zero accounts of purging) and part of others, blocklisted patients, receivables without
-- a paying account, business classes of the paying accounts, co-makers and promissory
-- notes, guarantors, and the doctors' posted disbursements with the tax withheld.

INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName)
SELECT 'B5', 'HOSPITAL BILL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'B5')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName)
SELECT 'PY', 'PAYMENT' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PY')

-- Payments and credits: 26001 and P0000101 are settled, 26002, 26004 and P0000103 in part.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26001', '100001', 'OR100231', 'PY', 1, 7231.00, 'DEMO', '01/20/2026', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26002', '100008', 'OR100245', 'PY', 1, 5000.00, 'DEMO', '02/15/2026', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26004', '100022', 'OR100310', 'PY', 1, 4000.00, 'DEMO', '04/02/2026', 'C')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('P0000101', '100003', 'OR100260', 'PY', 1, 38831.00, 'DEMO', '03/01/2026', 'C')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('P0000103', '100013', 'OR100299', 'PY', 1, 20000.00, 'DEMO', '03/30/2026', 'C')

-- Blocklisting: 100013 is blocklisted already; 100007 too. 100020 carries a small "b",
-- which is not the mark.
UPDATE Patient_Data..tbMaster SET PatientStatus = 'B' WHERE HospNum = '100007'
UPDATE Patient_Data..tbMaster SET PatientStatus = 'b' WHERE HospNum = '100020'

-- Receivables that were posted without a paying account.
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR) VALUES ('26023', '100015', 'I', 'CO0102', '10/18/2026', '10/22/2026', '10/22/2026', '11/21/2026', '43', 0, 0, '0', 'DEMO', '10/22/2026', '10/22/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26023', '100015', 'B5', 1, 9875.50, 'DEMO', '10/22/2026', 'D')
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR) VALUES ('P0000118', '100018', 'O', '', '10/15/2026', '10/15/2026', '10/15/2026', '11/14/2026', '81', 0, 0, '0', 'DEMO', '10/15/2026', '10/15/2026')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('P0000118', '100018', 'LB', 1, 1250.00, 'DEMO', '10/15/2026', 'D')

-- Business classes of the paying accounts.
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE ORGANIZATIONS')
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS')
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('GOV', 'GOVERNMENT')
UPDATE Build_File..tbCoCompany SET BusinessClassID = 'HMO' WHERE AccountNum IN ('HMO001', 'HMO002', 'HMO003')
UPDATE Build_File..tbCoCompany SET BusinessClassID = 'CORP' WHERE AccountNum IN ('CO0101', 'CO0102', 'CO0103')
UPDATE Build_File..tbCoCompany SET BusinessClassID = 'GOV' WHERE AccountNum = 'PHIC01'

-- Co-makers and the promissory notes they signed.
INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, Relationship, EmployerName, EmployerAddress, EmployerTelNo, UserID) VALUES ('CM0001', 'BAUTISTA', 'RICARDO', 'SANTOS', '14 MAHOGANY ST.', '4217', '0918-555-2001', 'BROTHER', 'LIPA FEEDMILLS INC.', 'MARAWOY, LIPA CITY', '(043) 756-1100', 'DEMO')
INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, Relationship, EmployerName, EmployerAddress, EmployerTelNo, UserID) VALUES ('CM0002', 'DELA CRUZ', 'TERESITA', 'LOPEZ', '12 MABINI ST.', '4217', '0918-555-2002', 'SPOUSE', NULL, NULL, NULL, 'DEMO')
INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, Relationship, EmployerName, EmployerAddress, EmployerTelNo, UserID) VALUES ('CM0003', 'O''CONNOR', 'MARGARET', 'REYES', '5 ACACIA AVE.', '4027', '0918-555-2003', 'EMPLOYER', 'LAGUNA TEXTILE MILLS', 'CALAMBA CITY, LAGUNA', '(049) 545-2200', 'DEMO')
INSERT INTO Billing..tbVelkCoMaker (Code, LastName, FirstName, MiddleName, Street, ZipCode, TelNo, Relationship, EmployerName, EmployerAddress, EmployerTelNo, UserID) VALUES ('CM0004', 'SANTOS', 'EDUARDO', 'GARCIA', '22 ROXAS BLVD.', '4301', '0918-555-2004', 'SON', 'QUEZON RURAL BANK', 'LUCENA CITY', '(042) 710-3300', 'DEMO')

INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum, PnNumber, PromisoryDate, DueDate, Amount, Terms, MakerCode, CoMakerCode, CoMaker3) VALUES ('26006', '100001', '00000001', '03/18/2026', '06/18/2026', 11386.00, 'MONTHLY', 'CM0002', 'CM0001', NULL)
INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum, PnNumber, PromisoryDate, DueDate, Amount, Terms, MakerCode, CoMakerCode, CoMaker3) VALUES ('26010', '100029', '00000002', '05/07/2026', '08/07/2026', 13310.00, 'MONTHLY', NULL, 'CM0001', 'CM0003')
INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum, PnNumber, PromisoryDate, DueDate, Amount, Terms, MakerCode, CoMakerCode, CoMaker3) VALUES ('26019', '100022', '00000003', '08/29/2026', '11/29/2026', 19389.00, 'SEMI-MONTHLY', NULL, 'CM0004', NULL)
INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum, PnNumber, PromisoryDate, DueDate, Amount, Terms, MakerCode, CoMakerCode, CoMaker3) VALUES ('P0000109', '100008', '00000004', '06/02/2026', '09/02/2026', 46179.00, 'MONTHLY', NULL, 'CM0003', NULL)

-- Guarantors of patients' accounts; G0001 answers for three of them.
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName, Address, TelNum, Employer, Relationship) VALUES ('G0001', '26006', '100001', 'DELA CRUZ, TERESITA L.', '12 MABINI ST., LIPA CITY', '0918-555-2002', NULL, 'SPOUSE')
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName, Address, TelNum, Employer, Relationship) VALUES ('G0001', '26011', '100001', 'DELA CRUZ, TERESITA L.', '12 MABINI ST., LIPA CITY', '0918-555-2002', NULL, 'SPOUSE')
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName, Address, TelNum, Employer, Relationship) VALUES ('G0001', '26016', '100001', 'DELA CRUZ, TERESITA L.', '12 MABINI ST., LIPA CITY', '0918-555-2002', NULL, 'SPOUSE')
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName, Address, TelNum, Employer, Relationship) VALUES ('G0002', '26010', '100029', 'REYES, ANTONIO M.', '3 LUNA ST., SAN PABLO CITY', '0919-555-3001', 'SAN PABLO WATER DISTRICT', 'FATHER')
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName, Address, TelNum, Employer, Relationship) VALUES ('G0003', 'P0000109', '100008', 'O''BRIEN, KEVIN S.', '15 QUEZON AVE., CAVITE CITY', '0919-555-3002', 'CAVITE EXPORT ZONE', 'BROTHER')

-- Doctors' posted disbursements, with the tax withheld, over the third and fourth quarters.
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-0701', 'D001', '07/15/2026', '07/16/2026', 24000.00, 10, 2400.00, 21600.00, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-0702', 'D002', '07/15/2026', '07/16/2026', 18500.00, 15, 2775.00, 15725.00, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-0801', 'D001', '08/14/2026', '08/17/2026', 31250.00, 10, 3125.00, 28125.00, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-0802', 'D003', '08/14/2026', '08/17/2026', 12000.00, 10, 1200.00, 10800.00, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-0901', 'D002', '09/15/2026', '09/16/2026', 22750.00, 15, 3412.50, 19337.50, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-0902', 'D005', '09/30/2026', '10/01/2026', 9800.00, 10, 980.00, 8820.00, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-1001', 'D001', '10/15/2026', '10/16/2026', 27300.00, 10, 2730.00, 24570.00, 'DEMO')
INSERT INTO Billing..tbbillPostedDisbHeader (DocNumber, DoctorID, DisbursementDate, RemittanceDate, GrossAmount, WithholdingTax, WTax, NetAmount, UserID) VALUES ('DB2026-1101', 'D004', '11/13/2026', '11/16/2026', 15600.00, 15, 2340.00, 13260.00, 'DEMO')
