-- Doctors' fees the cashiers DEMO and CLERK collected in March 2026 for the demo
-- admissions' doctors (attending physicians and surgeons), and one saved medical-fee
-- collection run.
UPDATE Build_File..tbCoDoctor SET CategoryID = '1' WHERE DoctorID IN ('D001', 'D002', 'D003')
UPDATE Build_File..tbCoDoctor SET CategoryID = '3' WHERE DoctorID IN ('D004', 'D005')

INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, ClassCode, TransType, Amount, TaxRate)
VALUES ('OR-50101', '03/02/2026 09:15', 'D002', '26001', '100001', '100001', 'DEMO', 'P', 'CA', 1500.00, 0.10)
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, ClassCode, TransType, Amount, TaxRate, CheckNumber, Bank)
VALUES ('OR-50102', '03/03/2026 10:40', 'D003', '26002', '100008', 'HMO001', 'CLERK', 'P', 'CH', 4500.00, 0.10, '0012345', 'METRO BANK')
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, ClassCode, TransType, Amount, TaxRate, CardNumber, Bank)
VALUES ('OR-50103', '03/05/2026 14:05', 'D004', '26003', '100015', 'HMO002', 'DEMO', 'C', 'CD', 1000.00, 0.15, '4111-XXXX-1111', 'CITY CARD')
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, ClassCode, TransType, Amount, TaxRate)
VALUES ('OR-50104', '03/09/2026 08:30', 'D005', '26004', '100022', 'CO0101', 'CLERK', 'P', 'CA', 4000.00, 0.15)
INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, AccountNum, ReceivedBy, ClassCode, TransType, Amount, TaxRate)
VALUES ('OR-50105', '03/12/2026 16:20', 'D002', '26001', '100001', '100001', 'CLERK', 'P', 'CA', 500.00, 0.10)

INSERT INTO Billing..tbVelkMedicalFeeCollection (ControlNo, UserId, StartDate, EndDate, DocCategory, SavedOn)
VALUES ('00000001', 'DEMO', '03/01/2026', '03/15/2026', '1', '03/16/2026 09:00')
