-- The doctors' commission run over November 2026: X-ray and ultrasound examinations on a
-- fully paid admission (26971), an overpaid one (26972), one still owing (26973) and one
-- whose X-ray was charged through the out-patient lines, so that its own ledger holds none
-- (26974); the counter stands at the last run issued, 41.
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, AttendingDr1) VALUES ('26971', '100001', '11/03/2026 08:00', '11/05/2026 10:00', '100001', '101', 'D001')
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, AttendingDr1) VALUES ('26972', '100002', '11/10/2026 09:00', '11/12/2026 15:00', '100002', '102', 'D002')
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, AttendingDr1) VALUES ('26973', '100003', '11/16/2026 07:30', '11/20/2026 11:00', '100003', '201', 'D001')
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID, AttendingDr1) VALUES ('26974', '100008', '11/23/2026 10:00', '11/25/2026 16:00', '100008', '202', 'D003')

INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26971', '100001', 'XR26971', 'XR', 'XR001', 1, 450, 'DEMO', '11/03/2026 09:00', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26971', '100001', 'US26971', 'US', 'US001', 1, 1200, 'DEMO', '11/04/2026 09:00', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26971', '100001', 'MD26971', 'MD', 'D001', 1, 2000, 'DEMO', '11/05/2026 08:00', 'P')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26971', '100001', 'OR26971', 'PY', NULL, 1, 3650, 'DEMO', '11/05/2026 10:00', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26972', '100002', 'XR26972', 'XR', 'XR001', 1, 450, 'DEMO', '11/10/2026 10:00', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26972', '100002', 'OR26972', 'PY', NULL, 1, 600, 'DEMO', '11/12/2026 15:00', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26973', '100003', 'XR26973', 'XR', 'XR001', 1, 450, 'DEMO', '11/16/2026 09:00', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26973', '100003', 'US26973', 'US', 'US001', 1, 1200, 'DEMO', '11/17/2026 09:00', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26973', '100003', 'OR26973', 'PY', NULL, 1, 1000, 'DEMO', '11/20/2026 11:00', 'C')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES ('26974', '100008', 'XR26974', 'XR', 'XR001', 1, 450, 'DEMO', '11/24/2026 09:00', 'D')

-- The counter stands on the last commission run on file, so the next run takes 0000000103.
UPDATE Billing..tbVelkLastCommissionNum SET LastCommissionNum = '0000000102'
