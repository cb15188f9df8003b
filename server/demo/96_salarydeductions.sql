-- Demo rows of the salary-deduction entry (site RVW): "SD" is a plain credit of the
-- hospital bill, "SF" a professional fee repaid from salary (a payment-type line), so that
-- both ways through a line show; a charge item kept under "SD"; and salary deductions
-- already posted on employee DELA ROSA's admission 26016 and on visit P0000106, which a
-- cancellation fetches.
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'C', LGRP = 'P',
    ARCode = '1130-01', ARAdjustCode = '1130-91' WHERE RevenueID = 'SD'
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'N', SearchInventory = 0, LocationID = '', DrCr = 'P', LGRP = 'P',
    ARCode = '1130-02', ARAdjustCode = '1130-92' WHERE RevenueID = 'SF'

INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH)
VALUES ('SD', 'SD002', 'SALARY DEDUCTION - MEDICINES', 250, 250, 275, 275, 300, 300, 325, 325)

INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, PostingCode, Lgrp)
VALUES ('26016', '100001', 'SD26-0101', 'SD', NULL, 1, 500.00, 'DEMO', '11/15/2026', '102', 'C', '1130-01', 'P')
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, PostingCode, Lgrp)
VALUES ('P0000106', '100028', 'SD26-0102', 'SD', NULL, 1, 300.00, 'DEMO', '12/15/2026', 'OPD', 'C', '1130-01', 'P')
