-- Billing: the item-by-item breakdown of an admission's bill among its paying accounts.

-- One allocation of one charge item or doctor's fee of an admission to one paying account
-- (Accountnum): the line as it stood (amount, PHIC, discount, payment, excess), the
-- account's share (HMO), and what of the item remains unallocated after it (ExcessHMO). The
-- latest row of an item (by TransDate) among the other accounts tells how much an account
-- may still take of it. A save for the same account replaces that account's row.
CREATE TABLE tbBillHMOChargesDetailed_TEMP (
    LineID int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(10) NOT NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(50) NULL,
    Description varchar(100) NULL,
    Amount money NULL,
    PHIC money NULL,
    HMO money NULL,
    Excess money NULL,
    Discount money NULL,
    DrCr varchar(1) NULL,
    LGRP varchar(1) NULL,
    Payment money NULL,
    GroupKey varchar(20) NULL,
    Accountnum varchar(20) NULL,
    ExcessHMO float NULL,
    TransDate datetime NULL
)

CREATE INDEX ixBillHMOChargesDetailed_Item ON tbBillHMOChargesDetailed_TEMP (IDNum, RevenueID, ItemID, TransDate)
CREATE INDEX ixBillHMOChargesDetailed_Account ON tbBillHMOChargesDetailed_TEMP (IDNum, Accountnum)

-- What a charge slip's move to another account took off the splits of its items on a bill: the
-- split of a line of the partition windows (Source "L", the HMO and HMO2 of its row) or an
-- account's per-item allocation ("A"), cut to what the account that carried the slip (AccountNum)
-- still carries of the item once the slip's lines left it. The slip moved back to that account
-- gives it back, where the slip still charges the item on the bill and within what the item then
-- nets there, so that an out-and-back leaves the splits as they were (sp_VELK_FitSlipSplits). A
-- row "S" says the allocations had their summary when the move took from them: the way back
-- builds it again. Rows "F" (an allocation) and "G" (a line split, HMO and HMO2) keep what the
-- splits of the slip's items were when the slip came onto the account: its leaving that account
-- again fits them no lower, as the slip never carried what was given before it came.
CREATE TABLE tbVelkSlipSplitsTaken (
    IDNum varchar(10) NOT NULL,
    RefNum varchar(20) NOT NULL,
    AccountNum varchar(20) NOT NULL,
    Source varchar(1) NOT NULL,
    LineID int NOT NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(50) NULL,
    HMO money NOT NULL,
    HMO2 money NOT NULL
)

CREATE INDEX ixVelkSlipSplitsTaken ON tbVelkSlipSplitsTaken (IDNum, RefNum, AccountNum)

-- The HMO marks (tmpHMO rows) of a charge slip's lines that its move to another account took off
-- the bill's pick-list, kept for the account that carried the slip (AccountNum): the slip moved
-- back to it marks its lines again as they were.
CREATE TABLE tbVelkSlipMarksTaken (
    IDNum varchar(10) NOT NULL,
    RefNum varchar(20) NOT NULL,
    AccountNum varchar(20) NOT NULL,
    RevenueID varchar(5) NULL,
    ItemID varchar(20) NULL,
    TransDate datetime NULL,
    Quantity float NULL,
    Amount money NULL,
    isHMO varchar(1) NULL
)

CREATE INDEX ixVelkSlipMarksTaken ON tbVelkSlipMarksTaken (IDNum, RefNum, AccountNum)
