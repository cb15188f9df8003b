-- Billing: what transaction entry keeps besides the charge lines.

-- The last transaction reference number (one row), advanced by sp_VELK_GetNewRefNum.
CREATE TABLE tbVELKLastRefNum (
    RefNum int NULL
)

-- The charge lines of in-patient admissions and of out-patient visits as the statements
-- and the doctor-line deletion read them, with the ledger group of their revenue code.
CREATE VIEW BillingOthersSOA AS
SELECT LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, Lgrp,
    PostingCode, AccountNum
FROM tbBillDailyBill

CREATE VIEW OPBillingOthersSOA AS
SELECT LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, Lgrp,
    PostingCode, AccountNum
FROM tbBillOPDailyOut
