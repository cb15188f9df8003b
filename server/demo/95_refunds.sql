-- Demo rows of the refund vouchers: the counter at its last voucher, the doctors' rates of
-- withholding tax, a discharged admission paid 850.50 beyond its bill (waiting for its
-- refund), and the professional-fee refund issued on an earlier admission of the patient.

INSERT INTO Billing..tbBillRefundVoucherNumber (LastRVNum) VALUES (41)

INSERT INTO Billing..tbBillDoctorWithHolding (DoctorID, WithHoldTax) VALUES ('D001', 0.10)
INSERT INTO Billing..tbBillDoctorWithHolding (DoctorID, WithHoldTax) VALUES ('D002', 0.10)
INSERT INTO Billing..tbBillDoctorWithHolding (DoctorID, WithHoldTax) VALUES ('D003', 0.10)
INSERT INTO Billing..tbBillDoctorWithHolding (DoctorID, WithHoldTax) VALUES ('D004', 0.10)
INSERT INTO Billing..tbBillDoctorWithHolding (DoctorID, WithHoldTax) VALUES ('D005', 0.10)

INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'RV', 'REFUND VOUCHER' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'RV')
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'WD', 'WITHHOLDING TAX - DOCTOR' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'WD')

-- The patient and the overpaid admission 26027, on the patient's own account.
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, Age, CivilStatus, HouseStreet, Barangay, ZipCode, TelNum, NationalityID, ReligionID, AccountNum, PatientStatus, DateCreated) VALUES ('100562', 'MANALO', 'CORAZON', 'VILLAR', 'F', '06/02/1971', 'LIPA CITY', 55, '2', '8 LAUREL ST.', 'POBLACION', '4217', '0917-555-1561', '01', '01', 'PERSONAL', '', '07/01/2026')
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, AttendingDr1, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt, isPHIC, isAdjust, ARDate, LastUpdatedAR) VALUES ('26027', '100562', '11/03/2026 08:30', '11/07/2026 14:00', '11/07/2026', '100562', '101', 55, 'D001', 'DEMO', 'CLERK', 'CLERK', 0, 0, 0, 0, '11/07/2026', '11/07/2026')
INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine, Remarks, PackageID, SeniorCitizen) VALUES ('26027', NULL, 'PAID TWICE; FOR REFUND', NULL, 0)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR) VALUES ('26027', '100562', 'I', '100562', '11/03/2026', '11/07/2026', '11/07/2026', '12/07/2026', '55', 0, 0, 0, 0, 0, '0', 'DEMO', '11/07/2026', '11/07/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26027', '100562', NULL, 'B5', NULL, 1, 10000.00, 'DEMO', '11/07/2026', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26027', '100562', NULL, 'MD', 'D001', 1, 2000.00, 'DEMO', '11/07/2026', '101', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26027', '100562', 'OR100950', 'PY', NULL, 1, 12000.00, 'DEMO', '11/07/2026', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26027', '100562', 'OR100961', 'PY', NULL, 1, 850.50, 'DEMO', '11/09/2026', 'C')

-- The earlier admission 26028, whose doctor was paid 800.00 too much: refunded on voucher
-- 00000041R with 80.00 withheld, the refund, the doctor's payment and the tax in its ledger.
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age, AttendingDr1, AdmittingClerk, BillingClerk, DischargeClerk, isMultiple, BadDebt, isPHIC, isAdjust, ARDate, LastUpdatedAR) VALUES ('26028', '100562', '08/10/2026 08:30', '08/12/2026 14:00', '08/12/2026', '100562', '102', 55, 'D002', 'DEMO', 'CLERK', 'CLERK', 0, 0, 0, 0, '08/12/2026', '08/12/2026')
INSERT INTO Patient_Data..tbPatient2 (IDNum, CreditLine, Remarks, PackageID, SeniorCitizen) VALUES ('26028', NULL, NULL, NULL, 0)
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, DueDate, Age, CreditLimit, Card, [Check], LOA, isMultiple, AccountStatus, UserID, ARDate, LastUpdateAR) VALUES ('26028', '100562', 'I', '100562', '08/10/2026', '08/12/2026', '08/12/2026', '09/11/2026', '55', 0, 0, 0, 0, 0, '0', 'DEMO', '08/12/2026', '08/12/2026')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26028', '100562', NULL, 'B5', NULL, 1, 6500.00, 'DEMO', '08/12/2026', '102', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26028', '100562', NULL, 'MD', 'D002', 1, 1500.00, 'DEMO', '08/12/2026', '102', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26028', '100562', 'OR100702', 'PY', NULL, 1, 8800.00, 'DEMO', '08/12/2026', 'C')
INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, DoctorCode, AccountNum, WithholdingTax, Recipient, Relationship, UserID, TransDate) VALUES ('00000041R', '26028', '100562', 720.00, 'D', 'D002', '100562', 80.00, 'CORAZON V. MANALO', 'SELF', 'DEMO', '08/20/2026 10:30')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26028', '100562', '00000041R', 'RV', NULL, 1, 720.00, 'DEMO', '08/20/2026 10:30', 'D', '100562')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26028', '100562', '00000041R', 'FP', 'D002', 1, 720.00, 'DEMO', '08/20/2026 10:30', 'P', '100562')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, AccountNum) VALUES ('26028', '100562', '00000041R', 'WD', 'D002', 1, 80.00, 'DEMO', '08/20/2026 10:30', 'P', '100562')

-- New hospital numbers start after the patient's.
UPDATE Patient_Data..tbAdmLastNumber SET LastHospNum = 100562 WHERE LastHospNum < 100562
