-- Statement of account: the detailed charges of a whole confinement (admission 26019: charge
-- slips of several departments and encoders, the room, and the payments that settle them,
-- so that its balance stays as it was), its footer lines and the procedures with relative
-- unit values.
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1001AR', 'LB', 'CBC', 1, 350.00, 'CLERK', '08/27/2026 09:10', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1001AR', 'LB', 'URINALYSIS', 1, 150.00, 'CLERK', '08/27/2026 09:10', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1002AR', 'XR', 'XR001', 1, 600.00, 'DEMO', '08/27/2026 11:40', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1003AR', 'PH', 'CEFUROXIME 750MG', 6, 1380.00, 'CLERK', '08/27/2026 15:00', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1004AR', 'US', 'WHOLE ABDOMEN', 1, 1800.00, 'DEMO', '08/28/2026 08:20', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1005AR', 'PH', 'PARACETAMOL 500MG', 10, 45.00, 'CLERK', '08/28/2026 10:00', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'C1005AR', 'PH', 'PARACETAMOL 500MG', 2, 9.00, 'CLERK', '08/28/2026 18:00', '101', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'RB0827', 'RM', '101', 2, 3000.00, 'DEMO', '08/29/2026 12:00', '101', 'D')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'OR100200', 'PY', NULL, 1, 2000.00, 'CLERK', '08/29/2026 13:30', '101', 'C')
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr) VALUES ('26019', '100022', 'OR100201', 'PY', NULL, 1, 5316.00, 'CLERK', '08/29/2026 15:00', '101', 'C')

INSERT INTO Billing..tbVelkSOAFooter (IDNum, LineNum, Footer, UserID, UpdateDate) VALUES ('26019', 1, 'PLEASE SETTLE YOUR ACCOUNT AT THE CASHIER.', 'DEMO', '08/29/2026 16:00')
INSERT INTO Billing..tbVelkSOAFooter (IDNum, LineNum, Footer, UserID, UpdateDate) VALUES ('26019', 2, 'PHILHEALTH DEDUCTION APPLIED ON DISCHARGE.', 'CLERK', '08/29/2026 16:05')
INSERT INTO Billing..tbVelkSOAFooter (IDNum, LineNum, Footer, UserID, UpdateDate) VALUES ('26004', 1, 'BILL SHARED AMONG SIX ACCOUNTS.', 'DEMO', '02/18/2026 15:00')

INSERT INTO Build_File..tbCoRUV (RUVCode, RUVDescription, RUV, ConversionFactor) VALUES ('10060', 'INCISION AND DRAINAGE OF ABSCESS', 10.00, 40.00)
INSERT INTO Build_File..tbCoRUV (RUVCode, RUVDescription, RUV, ConversionFactor) VALUES ('47562', 'LAPAROSCOPIC CHOLECYSTECTOMY', 90.00, 40.00)
INSERT INTO Build_File..tbCoRUV (RUVCode, RUVDescription, RUV, ConversionFactor) VALUES ('99221', 'INITIAL HOSPITAL CARE', 2.50, 40.00)
INSERT INTO Billing..tbBillRUVDone (IDNum, RUVCode, DoctorID, DateDone) VALUES ('26019', '99221', 'D002', '08/27/2026 09:00')
INSERT INTO Billing..tbBillRUVDone (IDNum, RUVCode, DoctorID, DateDone) VALUES ('26019', '10060', 'D002', '08/28/2026 14:00')
INSERT INTO Billing..tbBillRUVDone (IDNum, RUVCode, DoctorID, DateDone) VALUES ('26004', '47562', 'D005', '02/14/2026 10:00')
