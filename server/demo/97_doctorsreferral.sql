-- Doctors' referral discounts of November and December 2026 under their referring doctors,
-- the posted referral document of 11/01 to 11/15 with its filed lines, the referral and
-- commission-paid counters at 41, and X-ray examinations of December for the attending
-- doctors' commissions paid and the medical staff benefits.
UPDATE Billing..tbBillDiscountDetails SET DoctorID = 'D002' WHERE ControlNum = 'D000202' AND DiscountCode = 'DR'
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, PHIC, Discount, ControlNum, AccountNum, TransDate, UserID, DoctorID)
    VALUES ('26014', 'I', 'DR', 'HOSPITAL BILL', 'B5', 7200.00, 0, 360.00, 'D000301', 'CO0102', '11/05/2026', 'DEMO', 'D001')
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, PHIC, Discount, ControlNum, AccountNum, TransDate, UserID, DoctorID)
    VALUES ('26027', 'I', 'DR', 'LABORATORY', 'LB', 1850.00, 0, 92.50, 'D000302', '100562', '11/24/2026', 'DEMO', 'D001')
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, PHIC, Discount, ControlNum, AccountNum, TransDate, UserID, DoctorID)
    VALUES ('26018', 'I', 'DR', 'HOSPITAL BILL', 'B5', 9600.00, 0, 480.00, 'D000303', 'MED001', '12/02/2026', 'DEMO', 'D003')
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, PHIC, Discount, ControlNum, AccountNum, TransDate, UserID, DoctorID)
    VALUES ('26017', 'I', 'DR', 'X-RAY', 'XR', 900.00, 0, 45.00, 'D000304', 'PHIC01', '12/07/2026', 'DEMO', 'D002')
INSERT INTO Billing..tbBillDiscountDetails (IDNum, PatientType, DiscountCode, Description, RevenueID, Amount, PHIC, Discount, ControlNum, AccountNum, TransDate, UserID, DoctorID)
    VALUES ('26027', 'I', 'DR', 'HOSPITAL BILL', 'B5', 5300.00, 0, 265.00, 'D000305', '100562', '12/09/2026', 'DEMO', 'D001')

INSERT INTO Billing..TbDoctorsReferral (DocNum, DetailID, DoctorID, IDNum, Discount)
    SELECT '1', DetailID, DoctorID, IDNum, Discount FROM Billing..tbBillDiscountDetails
    WHERE DiscountCode = 'DR' AND TransDate >= '11/01/2026' AND TransDate < '11/16/2026'
INSERT INTO Billing..tbDoctorLastNum (DocNum) VALUES (41)
INSERT INTO Billing..tbVelkCommissionNumber (LastCommissionNum) VALUES (41)

UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D004' WHERE IDNum IN ('26014', '26017') AND IsNull(AttendingDr1, '') = ''
UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D005' WHERE IDNum = '26018' AND IsNull(AttendingDr1, '') = ''
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26027', '100562', 'XR2612001', 'XR', 'XR001', 1, 450.00, 'DEMO', '12/03/2026', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26014', '100022', 'XR2612002', 'XR', 'XR001', 1, 450.00, 'DEMO', '12/04/2026', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26017', '100008', 'XR2612003', 'XR', 'XR001', 2, 900.00, 'DEMO', '12/08/2026', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26018', '100015', 'US2612001', 'US', 'US001', 1, 1200.00, 'DEMO', '12/10/2026', 'D')
