-- Demo rows of the discount save: the control-number counter, and two items on the senior
-- in-patient's bill that the senior-citizen discount lists as special (per-item rates), so
-- that at site CALOZ View Discount lists them.
INSERT INTO Billing..tbVelkLastNumber (ControlNum) VALUES (100)
INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('CF', 'LB', 'LB001', 20)
INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('CF', 'PH', 'PH001', 20)
