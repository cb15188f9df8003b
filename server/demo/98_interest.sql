-- The revenue code interest on unpaid bills is charged under.
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) SELECT 'IN', 'INTEREST ON UNPAID BILL' WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'IN')
