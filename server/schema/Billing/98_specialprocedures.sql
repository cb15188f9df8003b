-- Billing: the revenue codes whose charges (special procedures and materials) need a
-- written specification beside the posted line.
CREATE TABLE tbBillSpecialProcedureRevenue (
    RevenueID varchar(5) NOT NULL PRIMARY KEY
)
